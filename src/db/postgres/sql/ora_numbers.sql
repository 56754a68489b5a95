-- The host's arithmetic where the server's differs: division, MOD and
-- REMAINDER, rounding to places, BITAND, GREATEST and LEAST.

-- An exact quotient as it is; another as the embedded engine's doubles give
-- it, to 15 significant digits.
CREATE OR REPLACE FUNCTION ora.ora_div(a numeric, b numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    quotient numeric;
BEGIN
    IF b = 0 THEN
        RAISE EXCEPTION 'ORA-01476: divisor is equal to zero';
    END IF;
    quotient := a / b;
    IF quotient * b = a THEN
        RETURN trim_scale(quotient);
    END IF;
    RETURN (a::double precision / b::double precision)::numeric;
END
$$;

-- The remainder takes the sign of `a`; a zero divisor gives `a` back.
CREATE OR REPLACE FUNCTION ora.ora_mod(a numeric, b numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN b = 0 THEN a ELSE trim_scale(mod(a, b)) END
$$;

-- a - b * N, N the whole number nearest a / b, the even one at a half.
CREATE OR REPLACE FUNCTION ora.ora_remainder(a numeric, b numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    rest numeric;
BEGIN
    IF b = 0 THEN
        RAISE EXCEPTION 'ORA-01476: divisor is equal to zero';
    END IF;
    rest := mod(a, b);
    IF 2 * abs(rest) > abs(b) OR (2 * abs(rest) = abs(b) AND mod(div(a, b), 2) <> 0) THEN
        rest := rest - sign(rest) * abs(b);
    END IF;
    RETURN trim_scale(rest);
END
$$;

CREATE OR REPLACE FUNCTION ora.ora_sign(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT sign(n) $$;

CREATE OR REPLACE FUNCTION ora.ora_abs(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT abs(n) $$;

CREATE OR REPLACE FUNCTION ora.ora_floor(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT floor(n) $$;

CREATE OR REPLACE FUNCTION ora.ora_ceil(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT ceil(n) $$;

-- ROUND and TRUNC to places on the decimal digits; past 400 places either
-- way every number is unchanged or zero.
CREATE OR REPLACE FUNCTION ora.ora_round(n numeric, places numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT trim_scale(round(n, least(greatest(ora.whole(places), -400), 400)::int))
$$;

CREATE OR REPLACE FUNCTION ora.ora_round(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT round(n) $$;

CREATE OR REPLACE FUNCTION ora.ora_trunc(n numeric, places numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT trim_scale(trunc(n, least(greatest(ora.whole(places), -400), 400)::int))
$$;

CREATE OR REPLACE FUNCTION ora.ora_trunc(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT trunc(n) $$;

CREATE OR REPLACE FUNCTION ora.ora_bitand(a numeric, b numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT (ora.whole(a) & ora.whole(b))::numeric $$;

-- A NULL among the values gives NULL; texts compare by code point.
CREATE OR REPLACE FUNCTION ora.ora_greatest(VARIADIC v numeric[]) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NULL THEN (SELECT max(x) FROM unnest(v) x) END
$$;

CREATE OR REPLACE FUNCTION ora.ora_least(VARIADIC v numeric[]) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NULL THEN (SELECT min(x) FROM unnest(v) x) END
$$;

CREATE OR REPLACE FUNCTION ora.ora_greatest(VARIADIC v text[]) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NULL AND array_position(v, '') IS NULL
                THEN (SELECT max(x COLLATE "C") FROM unnest(v) x) END
$$;

CREATE OR REPLACE FUNCTION ora.ora_least(VARIADIC v text[]) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT CASE WHEN array_position(v, NULL) IS NULL AND array_position(v, '') IS NULL
                THEN (SELECT min(x COLLATE "C") FROM unnest(v) x) END
$$;
