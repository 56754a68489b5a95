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

-- ---- The session ------------------------------------------------------------------
-- What a routine trusts about the session (who it is, its company, its
-- pending inconsistencies) lives in the owner's tables below, which only the
-- owner's routines read or change: never in a setting that any session may
-- SET, nor in a temporary table a session could make first.
--
-- Routines that run with their owner's rights have the fixed search path
-- pg_catalog, pg_temp: built-in names resolve in pg_catalog before anything
-- else, the server never looks for functions or operators in pg_temp, and
-- every table and every routine of ours is named with its schema.

-- One row a session, made at its first need. A process number outlives its
-- session (the server gives it to a later one): the row is the session's
-- only while `marker`, a temporary sequence the owner made in the session's
-- own temporary schema, exists; that goes with the session, and no session
-- can make one owned by the owner.
CREATE TABLE hostdb.session (
    session_key text PRIMARY KEY,
    backend_pid integer NOT NULL UNIQUE,
    marker oid NOT NULL,
    company numeric);

-- The accounting inconsistencies a session left and has not recorded yet.
CREATE TABLE hostdb.pending_inconsistency (
    session_key text NOT NULL REFERENCES hostdb.session ON DELETE CASCADE,
    position bigserial,
    company numeric,
    day timestamp(0) without time zone,
    key numeric,
    kind text,
    document text,
    description text,
    PRIMARY KEY (session_key, position));

ALTER TABLE hostdb.session OWNER TO "KORVA_OWNER";
ALTER TABLE hostdb.pending_inconsistency OWNER TO "KORVA_OWNER";

-- This session's key, or NULL before its first need. Volatile, so that a
-- statement sees the row that it made itself.
CREATE FUNCTION hostdb.current_session() RETURNS text
LANGUAGE sql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT s.session_key FROM hostdb.session s
     WHERE s.backend_pid = pg_backend_pid()
       AND EXISTS (SELECT 1 FROM pg_class c
                    WHERE c.oid = s.marker AND c.relnamespace = pg_my_temp_schema()
                      AND c.relowner = (SELECT r.oid FROM pg_roles r
                                         WHERE r.rolname = current_user))
$$;

-- This session's key, made at its first use. Rows of ended sessions go
-- with their pending inconsistencies, the one of an earlier session of this
-- process number among them.
CREATE FUNCTION hostdb.session_key() RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    key text := hostdb.current_session();
    marker text;
BEGIN
    IF key IS NOT NULL THEN RETURN key; END IF;
    DELETE FROM hostdb.session s
     WHERE s.backend_pid = pg_backend_pid()
        OR NOT EXISTS (SELECT 1 FROM pg_class c WHERE c.oid = s.marker);
    key := gen_random_uuid()::text;
    marker := 'hostdb_session_' || replace(key, '-', '');
    EXECUTE format('CREATE TEMPORARY SEQUENCE pg_temp.%I', marker);
    INSERT INTO hostdb.session (session_key, backend_pid, marker)
    SELECT key, pg_backend_pid(), c.oid FROM pg_class c
     WHERE c.relname = marker AND c.relnamespace = pg_my_temp_schema();
    RETURN key;
END $$;
ALTER FUNCTION hostdb.current_session() OWNER TO "KORVA_OWNER";
ALTER FUNCTION hostdb.session_key() OWNER TO "KORVA_OWNER";
GRANT EXECUTE ON FUNCTION hostdb.current_session() TO PUBLIC;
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
                       ' USING ("SESSAO" = (SELECT hostdb.current_session()))'
                       ' WITH CHECK ("SESSAO" = (SELECT hostdb.current_session()))', t);
    END LOOP;
END $$;

-- ---- KORVA.PKG_KORVA, KORVA.SET_NLS_PARAMETERS ----------------------------------

-- The session's current company.
CREATE FUNCTION "KORVA"."PKG_KORVA.GET_EMPRESA"() RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT s.company FROM hostdb.session s WHERE s.session_key = hostdb.current_session()
$$;

CREATE FUNCTION "KORVA"."PKG_KORVA.SET_EMPRESA"(code numeric) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    chosen numeric := trunc(code);
    key text;
BEGIN
    IF chosen IS NOT NULL AND NOT EXISTS (
        SELECT 1 FROM "KORVA_FIS"."EMPRESA" e WHERE e."CODIGO_EMPRESA" = chosen) THEN
        RAISE EXCEPTION 'ORA-20001: Empresa % não cadastrada', chosen;
    END IF;
    key := hostdb.session_key();  -- made before the update, which must see it
    UPDATE hostdb.session s SET company = chosen WHERE s.session_key = key;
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
-- Pending inconsistencies are the session's rows of hostdb.pending_inconsistency.

CREATE FUNCTION "KORVA_FIS"."PKG_INCONSISTENCIA_CONTABIL.REGISTRA_PENDENTE"(
    company numeric, day timestamp without time zone, key numeric, kind text, document text,
    description text) RETURNS void
LANGUAGE sql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
    INSERT INTO hostdb.pending_inconsistency
        (session_key, company, day, key, kind, document, description)
    VALUES (hostdb.session_key(), trunc(company), day, trunc(key), nullif(kind, ''),
            nullif(document, ''), nullif(description, ''))
$$;

CREATE FUNCTION "KORVA_FIS"."PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"() RETURNS void
LANGUAGE sql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
    INSERT INTO "KORVA_FIS"."INCONSISTENCIA_CONTABILIZACAO"
        ("CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO")
    SELECT p.company, p.day, p.key, p.kind, p.document, p.description
      FROM hostdb.pending_inconsistency p
     WHERE p.session_key = hostdb.current_session() ORDER BY p.position
$$;

CREATE FUNCTION "KORVA_FIS"."PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"() RETURNS void
LANGUAGE sql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
    DELETE FROM hostdb.pending_inconsistency p WHERE p.session_key = hostdb.current_session()
$$;

-- The online accounting's check: an error marked CTB_ONLINE while inconsistencies are pending.
CREATE FUNCTION "KORVA_FIS"."PKG_INCONSISTENCIA_CONTABIL.VALIDA_CONTABILIZACAO"() RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    pending bigint;
BEGIN
    SELECT count(*) INTO pending FROM hostdb.pending_inconsistency p
     WHERE p.session_key = hostdb.current_session();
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

-- 'granted' when `password` is the password of `role` and the role is
-- granted to the session's account; 'refused' otherwise, after the same
-- work whatever the reason, so that neither the answer nor its time tells
-- which roles have a password. The roles' keys in KORVA.PAPEL are their
-- owner's alone to read. No role name or password is that long: longer ones
-- are refused before any work.
CREATE FUNCTION hostdb.check_role_password(role text, password text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    -- A key no password gives, made as dearly as a role's.
    salt bytea := '\x00000000000000000000000000000000';
    stored bytea := '';
    iterations integer := 4096;
    granted boolean := false;
    r record;
BEGIN
    IF octet_length(role) > 128 OR octet_length(password) > 1024 THEN RETURN 'refused'; END IF;
    SELECT p."SAL", p."HASH", p."ITERACOES" INTO r
      FROM "KORVA"."PAPEL" p
     WHERE p."NOME" = role
       AND EXISTS (SELECT 1 FROM pg_roles g WHERE g.rolname = role
                      AND pg_has_role(session_user, g.oid, 'MEMBER'));
    IF FOUND THEN
        salt := decode(r."SAL", 'base64');
        stored := decode(r."HASH", 'base64');
        iterations := r."ITERACOES";
        granted := true;
    END IF;
    IF hostdb.scram_stored_key(coalesce(password, ''), salt, iterations) = stored
       AND granted THEN
        RETURN 'granted';
    END IF;
    RETURN 'refused';
END $$;

ALTER FUNCTION hostdb.hmac_pads(bytea) OWNER TO "KORVA_OWNER";
ALTER FUNCTION hostdb.scram_stored_key(text, bytea, integer) OWNER TO "KORVA_OWNER";
ALTER FUNCTION hostdb.check_role_password(text, text) OWNER TO "KORVA_OWNER";
REVOKE ALL ON FUNCTION hostdb.hmac_pads(bytea) FROM PUBLIC;
REVOKE ALL ON FUNCTION hostdb.scram_stored_key(text, bytea, integer) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION hostdb.check_role_password(text, text) TO PUBLIC;

-- SET ROLE r IDENTIFIED BY p. The role is enabled in the caller's own rights
-- (the server allows no role change inside a routine with its owner's). A
-- role the account cannot have is told from a wrong password only by what
-- the server's catalog shows every login anyway.
CREATE OR REPLACE FUNCTION ora.ora_set_role(role text, password text) RETURNS void
LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    name text := upper(left(role, 129));  -- longer than a role name: refused alike
BEGIN
    IF hostdb.check_role_password(name, password) = 'granted' THEN
        PERFORM set_config('role', name, false);
    ELSIF EXISTS (SELECT 1 FROM pg_roles g WHERE g.rolname = name
                     AND pg_has_role(session_user, g.oid, 'MEMBER')) THEN
        RAISE EXCEPTION 'ORA-01979: missing or invalid password for role ''%''', name;
    ELSE
        RAISE EXCEPTION 'ORA-01924: role ''%'' not granted or does not exist', name;
    END IF;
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
