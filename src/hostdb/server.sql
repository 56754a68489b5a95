-- The stand-in host database on a PostgreSQL server, over the tables that
-- schema.sql made and the copy brought over: who owns what, the session's own
-- rows, the server routines, the application role's check and its rights.
-- Native PostgreSQL, run once by the server's administrator in one transaction.

-- Roles every host database of the server shares: the owner of the host's
-- objects (no one logs in as it) and the application role.
DO $$
BEGIN
    CREATE ROLE "KORVA_OWNER" NOLOGIN;
EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL;  -- made by another database
END $$;
DO $$
BEGIN
    CREATE ROLE "KORVA_USER" NOLOGIN;
EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL;
END $$;

-- Internals: no host routine, not reached through the host's names.
CREATE SCHEMA hostdb AUTHORIZATION "KORVA_OWNER";
GRANT USAGE ON SCHEMA hostdb TO PUBLIC;
CREATE SCHEMA IF NOT EXISTS ora;
GRANT USAGE ON SCHEMA ora TO PUBLIC;

-- The host's schemas and tables belong to the owner role.
DO $$
DECLARE
    s record;
    t record;
BEGIN
    FOR s IN SELECT oid, nspname FROM pg_namespace WHERE nspname LIKE 'KORVA%' LOOP
        EXECUTE format('ALTER SCHEMA %I OWNER TO "KORVA_OWNER"', s.nspname);
        FOR t IN SELECT c.relname FROM pg_class c
                  WHERE c.relnamespace = s.oid AND c.relkind = 'r' LOOP
            EXECUTE format('ALTER TABLE %I.%I OWNER TO "KORVA_OWNER"', s.nspname, t.relname);
        END LOOP;
    END LOOP;
END $$;

-- Accounts are the server's logins and roles' keys are made for it: no
-- password hash of the embedded database comes along.
DELETE FROM "KORVA"."USUARIO";
DELETE FROM "KORVA"."PAPEL";

-- ---- The session's own rows ----------------------------------------------------

-- Names this session: a random key made at its first use and kept in a
-- setting of the session, which no other session can read. A session may
-- change its own, but cannot learn another's to take it.
CREATE FUNCTION hostdb.session_key() RETURNS text
LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    key text := current_setting('hostdb.session', true);
BEGIN
    IF coalesce(key, '') = '' THEN
        key := gen_random_uuid()::text;
        PERFORM set_config('hostdb.session', key, false);
    END IF;
    RETURN key;
END $$;
ALTER FUNCTION hostdb.session_key() OWNER TO "KORVA_OWNER";
GRANT EXECUTE ON FUNCTION hostdb.session_key() TO PUBLIC;

-- The connection parameters the host leaves for the plug-in and the recorded
-- accounting inconsistencies are each session's own, as the host's temporary
-- tables keep them: a session sees, changes and deletes its own rows only.
DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['"KORVA"."KORVA_SESSION"',
                             '"KORVA_FIS"."INCONSISTENCIA_CONTABILIZACAO"'] LOOP
        EXECUTE format('ALTER TABLE %s ADD COLUMN "SESSAO" text NOT NULL'
                       ' DEFAULT hostdb.session_key()', t);
        EXECUTE format('CREATE INDEX ON %s ("SESSAO")', t);
        EXECUTE format('ALTER TABLE %s ENABLE ROW LEVEL SECURITY', t);
        EXECUTE format('CREATE POLICY "SESSAO_PROPRIA" ON %s'
                       ' USING ("SESSAO" = (SELECT hostdb.session_key()))'
                       ' WITH CHECK ("SESSAO" = (SELECT hostdb.session_key()))', t);
    END LOOP;
END $$;

-- ---- KORVA.PKG_KORVA, KORVA.SET_NLS_PARAMETERS ----------------------------------
-- Routines run with their owner's rights, on their own search path.

-- The session's current company, a setting of the session.
CREATE FUNCTION "KORVA"."PKG_KORVA.GET_EMPRESA"() RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$ SELECT nullif(current_setting('hostdb.empresa', true), '')::numeric $$;

CREATE FUNCTION "KORVA"."PKG_KORVA.SET_EMPRESA"(code numeric) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    company numeric := trunc(code);
BEGIN
    IF company IS NOT NULL AND NOT EXISTS (
        SELECT 1 FROM "KORVA_FIS"."EMPRESA" WHERE "CODIGO_EMPRESA" = company) THEN
        RAISE EXCEPTION 'ORA-20001: Empresa % não cadastrada', company;
    END IF;
    PERFORM set_config('hostdb.empresa', coalesce(company::text, ''), false);
END $$;

-- The session's language settings are the defaults the functions assume.
CREATE FUNCTION "KORVA"."SET_NLS_PARAMETERS"() RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$ BEGIN END $$;

-- ---- korva.pkg_erro --------------------------------------------------------------

-- The user's text for a raw error: the translation of the first host error
-- code in it, else the raw text.
CREATE FUNCTION "KORVA"."PKG_ERRO.MENSAGEM_ERRO"(raw text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    code text := substring(raw FROM 'ORA-(\d{5})');
    shown text;
BEGIN
    IF code IS NULL THEN RETURN nullif(raw, ''); END IF;
    SELECT "MENSAGEM" INTO shown FROM "KORVA"."MENSAGEM_ERRO" WHERE "CODIGO_ERRO" = code::numeric;
    RETURN coalesce(shown, raw);
END $$;

-- ---- KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL ---------------------------------------
-- Pending inconsistencies live in a temporary table of the session, which no
-- other session can reach, made when the first one is left.

CREATE FUNCTION "KORVA_FIS"."PKG_INCONSISTENCIA_CONTABIL.REGISTRA_PENDENTE"(
    company numeric, day timestamp without time zone, key numeric, kind text, document text,
    description text) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF to_regclass('pg_temp.hostdb_pendente') IS NULL THEN
        CREATE TEMPORARY TABLE hostdb_pendente (
            ordem bigserial, empresa numeric, data timestamp(0) without time zone, chave numeric,
            especie text, documento text, descricao text);
    END IF;
    INSERT INTO pg_temp.hostdb_pendente (empresa, data, chave, especie, documento, descricao)
    VALUES (trunc(company), day, trunc(key), nullif(kind, ''), nullif(document, ''),
            nullif(description, ''));
END $$;

CREATE FUNCTION "KORVA_FIS"."PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"() RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF to_regclass('pg_temp.hostdb_pendente') IS NULL THEN RETURN; END IF;
    INSERT INTO "KORVA_FIS"."INCONSISTENCIA_CONTABILIZACAO"
        ("CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO")
    SELECT empresa, data, chave, especie, documento, descricao
      FROM pg_temp.hostdb_pendente ORDER BY ordem;
END $$;

CREATE FUNCTION "KORVA_FIS"."PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"() RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF to_regclass('pg_temp.hostdb_pendente') IS NOT NULL THEN
        DELETE FROM pg_temp.hostdb_pendente;
    END IF;
END $$;

-- The online accounting's check: an error marked CTB_ONLINE while inconsistencies are pending.
CREATE FUNCTION "KORVA_FIS"."PKG_INCONSISTENCIA_CONTABIL.VALIDA_CONTABILIZACAO"() RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    pending bigint := 0;
BEGIN
    IF to_regclass('pg_temp.hostdb_pendente') IS NOT NULL THEN
        SELECT count(*) INTO pending FROM pg_temp.hostdb_pendente;
    END IF;
    IF pending > 0 THEN
        RAISE EXCEPTION 'ORA-20900: CTB_ONLINE - a contabilização on-line encontrou %'
                        ' inconsistência(s)', pending;
    END IF;
END $$;

-- ---- Purchase orders and due dates of an invoice ---------------------------------

CREATE FUNCTION "KORVA_MAT"."PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA"(invoice numeric)
RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT nullif(string_agg("NUMERO_ORDEM_COMPRA"::text, ', ' ORDER BY "NUMERO_ORDEM_COMPRA"), '')
      FROM "KORVA_MAT"."ORDEM_COMPRA_ENTREGUE"
     WHERE "SEQUENCIAL_NOTA_ENTRADA" = trunc(invoice)
$$;

CREATE FUNCTION "KORVA_FIN"."PKG_TITULO_PAGAR.CONCATENA_VENCIMENTO_NOTA"(invoice numeric)
RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT nullif(string_agg(to_char("DATA_VENCIMENTO", 'DD/MM/YYYY'), ', '
                             ORDER BY "DATA_VENCIMENTO"), '')
      FROM "KORVA_FIN"."TITULO_PAGAR"
     WHERE "SEQUENCIAL_NOTA_ENTRADA" = trunc(invoice) AND "DATA_VENCIMENTO" IS NOT NULL
$$;

-- ---- Roles with a password -------------------------------------------------------

-- SCRAM-SHA-256's stored key for a password (RFC 5802: H(HMAC(Hi(password,
-- salt, i), "Client Key"))), from the built-in sha256 alone.
CREATE FUNCTION hostdb.hmac_pads(key bytea, OUT inner_pad bytea, OUT outer_pad bytea)
LANGUAGE plpgsql IMMUTABLE STRICT
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF length(key) > 64 THEN key := sha256(key); END IF;
    key := key || decode(repeat('00', 64 - length(key)), 'hex');
    inner_pad := key;
    outer_pad := key;
    FOR i IN 0..63 LOOP
        inner_pad := set_byte(inner_pad, i, get_byte(key, i) # 54);
        outer_pad := set_byte(outer_pad, i, get_byte(key, i) # 92);
    END LOOP;
END $$;

CREATE FUNCTION hostdb.scram_stored_key(password text, salt bytea, iterations integer)
RETURNS bytea
LANGUAGE plpgsql IMMUTABLE STRICT
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    pads record := hostdb.hmac_pads(convert_to(normalize(password, NFKC), 'UTF8'));
    u bytea := sha256(pads.outer_pad || sha256(pads.inner_pad || salt || '\x00000001'::bytea));
    sum bit(256) := ('x' || encode(u, 'hex'))::bit(256);
    salted bytea := '';
BEGIN
    FOR i IN 2..iterations LOOP
        u := sha256(pads.outer_pad || sha256(pads.inner_pad || u));
        sum := sum # ('x' || encode(u, 'hex'))::bit(256);
    END LOOP;
    FOR i IN 0..7 LOOP
        salted := salted || decode(lpad(to_hex(substring(sum FROM i * 32 + 1 FOR 32)::bigint),
                                        8, '0'), 'hex');
    END LOOP;
    pads := hostdb.hmac_pads(salted);
    RETURN sha256(sha256(pads.outer_pad ||
                         sha256(pads.inner_pad || convert_to('Client Key', 'UTF8'))));
END $$;

-- 'granted', 'wrong' (the password is not the role's) or 'unknown' (no such
-- role, or not granted to the session's account). The roles' keys in
-- KORVA.PAPEL are their owner's alone to read.
CREATE FUNCTION hostdb.check_role_password(role text, password text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    r record;
BEGIN
    SELECT "SAL", "HASH", "ITERACOES" INTO r FROM "KORVA"."PAPEL" WHERE "NOME" = role;
    IF NOT FOUND OR NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = role) THEN
        RETURN 'unknown';
    END IF;
    IF NOT pg_has_role(session_user, role, 'MEMBER') THEN RETURN 'unknown'; END IF;
    IF hostdb.scram_stored_key(coalesce(password, ''), decode(r."SAL", 'base64'),
                               r."ITERACOES"::integer) = decode(r."HASH", 'base64') THEN
        RETURN 'granted';
    END IF;
    RETURN 'wrong';
END $$;

ALTER FUNCTION hostdb.hmac_pads(bytea) OWNER TO "KORVA_OWNER";
ALTER FUNCTION hostdb.scram_stored_key(text, bytea, integer) OWNER TO "KORVA_OWNER";
ALTER FUNCTION hostdb.check_role_password(text, text) OWNER TO "KORVA_OWNER";
REVOKE ALL ON FUNCTION hostdb.hmac_pads(bytea) FROM PUBLIC;
REVOKE ALL ON FUNCTION hostdb.scram_stored_key(text, bytea, integer) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION hostdb.check_role_password(text, text) TO PUBLIC;

-- SET ROLE r IDENTIFIED BY p. The role is enabled in the caller's own rights
-- (the server allows no role change inside a routine with its owner's).
CREATE OR REPLACE FUNCTION ora.ora_set_role(role text, password text) RETURNS void
LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    name text := upper(role);
BEGIN
    CASE hostdb.check_role_password(name, password)
        WHEN 'granted' THEN
            PERFORM set_config('role', name, false);
        WHEN 'wrong' THEN
            RAISE EXCEPTION 'ORA-01979: missing or invalid password for role ''%''', name;
        ELSE
            RAISE EXCEPTION 'ORA-01924: role ''%'' not granted or does not exist', name;
    END CASE;
END $$;
GRANT EXECUTE ON FUNCTION ora.ora_set_role(text, text) TO PUBLIC;

-- ---- Rights ----------------------------------------------------------------------

-- Every host routine belongs to the owner role and runs for those granted it.
DO $$
DECLARE
    f record;
BEGIN
    FOR f IN SELECT p.oid::regprocedure AS routine FROM pg_proc p
              WHERE p.pronamespace::regnamespace::text LIKE '"KORVA%' LOOP
        EXECUTE format('ALTER FUNCTION %s OWNER TO "KORVA_OWNER"', f.routine);
        EXECUTE format('REVOKE ALL ON FUNCTION %s FROM PUBLIC', f.routine);
    END LOOP;
END $$;

-- The rights of KORVA.PRIVILEGIO as the server's grants: on a table
-- (SCHEMA.TABLE), on every routine of a package (SCHEMA.PACKAGE) or on a
-- stand-alone routine (SCHEMA.ROUTINE).
CREATE FUNCTION hostdb.grant_privileges() RETURNS void
LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    p record;
    f record;
    schema_name text;
    object_name text;
BEGIN
    FOR p IN SELECT "BENEFICIARIO" AS grantee, "PRIVILEGIO" AS privilege, "OBJETO" AS object
               FROM "KORVA"."PRIVILEGIO"
              WHERE "BENEFICIARIO" IN (SELECT rolname FROM pg_roles) LOOP
        schema_name := split_part(p.object, '.', 1);
        object_name := substr(p.object, length(schema_name) + 2);
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO %I', schema_name, p.grantee);
        IF p.privilege NOT IN ('SELECT', 'INSERT', 'UPDATE', 'DELETE', 'EXECUTE') THEN
            RAISE EXCEPTION 'ORA-00990: missing or invalid privilege %', p.privilege;
        END IF;
        IF p.privilege <> 'EXECUTE' THEN
            EXECUTE format('GRANT %s ON TABLE %I.%I TO %I', p.privilege, schema_name, object_name,
                           p.grantee);
            CONTINUE;
        END IF;
        FOR f IN SELECT oid::regprocedure AS routine FROM pg_proc
                  WHERE pronamespace = quote_ident(schema_name)::regnamespace
                    AND (proname = object_name OR proname LIKE object_name || '.%') LOOP
            EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO %I', f.routine, p.grantee);
        END LOOP;
    END LOOP;
END $$;
REVOKE ALL ON FUNCTION hostdb.grant_privileges() FROM PUBLIC;
SELECT hostdb.grant_privileges();

-- How far the server's clock (SYSDATE) runs from the real one: the setting of
-- KORVA.CONFIG_SERVIDOR, which every new session of this database takes.
CREATE FUNCTION hostdb.apply_clock_offset() RETURNS void
LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    seconds numeric;
BEGIN
    SELECT "VALOR"::numeric INTO seconds FROM "KORVA"."CONFIG_SERVIDOR"
     WHERE "NOME" = 'DESLOCAMENTO_RELOGIO_SEGUNDOS';
    EXECUTE format('ALTER DATABASE %I SET ora.clock_offset_seconds = %L', current_database(),
                   coalesce(seconds, 0)::text);
END $$;
REVOKE ALL ON FUNCTION hostdb.apply_clock_offset() FROM PUBLIC;
SELECT hostdb.apply_clock_offset();
