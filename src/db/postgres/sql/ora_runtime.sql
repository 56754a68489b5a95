-- The session's user and what translated statements use besides the host's
-- functions: casts to text and to numbers of a precision, the one character
-- TRIM removes, the one row of a sub-query.

-- The account logged in (not a role it enabled), upper case as the host
-- names accounts.
CREATE OR REPLACE FUNCTION ora.ora_user() RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT upper(session_user::text) $$;

-- `t` if it fits `length` characters (bytes when `bytes` is not 0), padded
-- with blanks to that length when `fixed` is not 0.
CREATE OR REPLACE FUNCTION ora.ora_cast_text(t text, length numeric, fixed numeric, bytes numeric)
RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    size bigint;
BEGIN
    IF coalesce(t, '') = '' THEN
        RETURN NULL;
    END IF;
    size := CASE WHEN ora.whole(bytes) <> 0 THEN octet_length(t) ELSE char_length(t) END;
    IF size > ora.whole(length) THEN
        RAISE EXCEPTION 'ORA-25137: Data value out of range';
    END IF;
    IF ora.whole(fixed) <> 0 THEN
        RETURN t || repeat(' ', (ora.whole(length) - size)::int);
    END IF;
    RETURN t;
END
$$;

-- `n` if it has at most `digits` digits before the point.
CREATE OR REPLACE FUNCTION ora.ora_fits_precision(n numeric, digits numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF n IS NOT NULL AND abs(n) >= 10::numeric ^ least(ora.whole(digits), 1000) THEN
        RAISE EXCEPTION
            'ORA-01438: value larger than specified precision allowed for this column';
    END IF;
    RETURN n;
END
$$;

CREATE OR REPLACE FUNCTION ora.ora_trim_character(c text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF c = '' THEN
        RETURN NULL;
    END IF;
    IF char_length(c) <> 1 THEN
        RAISE EXCEPTION 'ORA-30001: trim set should have only one character';
    END IF;
    RETURN c;
END
$$;

-- ora_single_row(x): the one value of a sub-query's rows; a second row is
-- the host's error. The state holds the value seen (an array, so that a NULL
-- value still counts as seen).
CREATE OR REPLACE FUNCTION ora.single_row_step(seen anyarray, value anyelement) RETURNS anyarray
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF seen IS NOT NULL THEN
        RAISE EXCEPTION 'ORA-01427: single-row subquery returns more than one row';
    END IF;
    RETURN ARRAY[value];
END
$$;

CREATE OR REPLACE FUNCTION ora.single_row_combine(a anyarray, b anyarray) RETURNS anyarray
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
BEGIN
    IF a IS NOT NULL AND b IS NOT NULL THEN
        RAISE EXCEPTION 'ORA-01427: single-row subquery returns more than one row';
    END IF;
    RETURN coalesce(a, b);
END
$$;

CREATE OR REPLACE FUNCTION ora.single_row_value(seen anyarray) RETURNS anyelement
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT seen[1] $$;

CREATE OR REPLACE AGGREGATE ora.ora_single_row(anyelement) (
    SFUNC = ora.single_row_step,
    STYPE = anyarray,
    FINALFUNC = ora.single_row_value,
    COMBINEFUNC = ora.single_row_combine,
    PARALLEL = SAFE
);
