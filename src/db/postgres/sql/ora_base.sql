-- The schema of the host's SQL functions and what they share. Statements
-- translated from the host dialect call them qualified (ora.ora_substr), so
-- nothing depends on the search path. The host has no empty text: '' is
-- NULL in and out. Errors carry the host's message (SQLSTATE P0001).

-- Quiet about what exists already (schema, collation).
SET LOCAL client_min_messages = warning;
-- Two sessions installing at once wait for each other.
SELECT pg_advisory_xact_lock(hashtext('ora host functions'));

CREATE SCHEMA IF NOT EXISTS ora;
REVOKE CREATE ON SCHEMA ora FROM PUBLIC;
GRANT USAGE ON SCHEMA ora TO PUBLIC;

-- Letter classes and case mapping by Unicode, whatever the database's locale.
CREATE COLLATION IF NOT EXISTS ora.unicode (provider = icu, locale = 'und');

-- A number cut to a whole one, for positions, lengths and counts; far
-- beyond any text length, so arithmetic on positions cannot overflow.
CREATE OR REPLACE FUNCTION ora.whole(n numeric) RETURNS bigint
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN n = 'NaN' THEN 0 ELSE least(greatest(trunc(n), -1e15), 1e15)::bigint END
$$;

-- The host's text form of numbers of more than 38 digits or beyond 30
-- places: 1E+40, -1.5E-31.
CREATE OR REPLACE FUNCTION ora.scientific_text(n numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    exponent int := floor(log(abs(n)));
    digits text := rtrim(ltrim(replace(trim_scale(abs(n))::text, '.', ''), '0'), '0');
BEGIN
    RETURN CASE WHEN n < 0 THEN '-' ELSE '' END || left(digits, 1)
        || CASE WHEN length(digits) > 1 THEN '.' || substr(digits, 2) ELSE '' END
        || CASE WHEN exponent < 0 THEN 'E-' ELSE 'E+' END || lpad(abs(exponent)::text, 2, '0');
END
$$;
