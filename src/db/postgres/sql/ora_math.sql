-- Powers, roots, logarithms and trigonometry on the server's doubles, read
-- back to their 15 significant digits (the cast to numeric does that), so
-- that LOG(10, 1000) is 3 and not 2.9999999999999996.

-- The host's numbers end below 1E+126.
CREATE OR REPLACE FUNCTION ora.math_result(x double precision) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF x = 'Infinity' OR x = '-Infinity' OR x = 'NaN' OR abs(x) >= 1e126 THEN
        RAISE EXCEPTION 'ORA-01426: numeric overflow';
    END IF;
    RETURN x::numeric;
END
$$;

-- Arguments whose results lie past 1E+126: e^291 is beyond it.
CREATE OR REPLACE FUNCTION ora.overflowing(x numeric) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT abs(x) >= 291 $$;

CREATE OR REPLACE FUNCTION ora.ora_sqrt(n numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF n < 0 THEN
        RAISE EXCEPTION '%', ora.out_of_range(n);
    END IF;
    RETURN ora.math_result(sqrt(n::double precision));
END
$$;

-- The server's exp fails below e^-745 where the host's gives 0.
CREATE OR REPLACE FUNCTION ora.ora_exp(n numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF n >= 291 THEN
        RAISE EXCEPTION 'ORA-01426: numeric overflow';
    END IF;
    IF n < -700 THEN
        RETURN 0;
    END IF;
    RETURN ora.math_result(exp(n::double precision));
END
$$;

CREATE OR REPLACE FUNCTION ora.ora_ln(n numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF n <= 0 THEN
        RAISE EXCEPTION '%', ora.out_of_range(n);
    END IF;
    RETURN ora.math_result(ln(n::double precision));
END
$$;

-- LOG(base, n): the base positive and not 1, n positive.
CREATE OR REPLACE FUNCTION ora.ora_log(base numeric, n numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF base <= 0 OR base = 1 THEN
        RAISE EXCEPTION '%', ora.out_of_range(base);
    END IF;
    IF n <= 0 THEN
        RAISE EXCEPTION '%', ora.out_of_range(n);
    END IF;
    RETURN ora.math_result(ln(n::double precision) / ln(base::double precision));
END
$$;

-- POWER(m, n): a negative m takes only a whole n; zero takes no negative n.
-- Results past the server's doubles are the host's overflow, or 0 below them.
CREATE OR REPLACE FUNCTION ora.ora_power(m numeric, n numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    magnitude double precision;
BEGIN
    IF m < 0 AND trunc(n) <> n THEN
        RAISE EXCEPTION '%', ora.out_of_range(m);
    END IF;
    IF m = 0 AND n < 0 THEN
        RAISE EXCEPTION 'ORA-01476: divisor is equal to zero';
    END IF;
    IF m <> 0 THEN
        magnitude := n::double precision * log(abs(m)::double precision);
        IF magnitude >= 127 THEN
            RAISE EXCEPTION 'ORA-01426: numeric overflow';
        END IF;
        IF magnitude < -300 THEN
            RETURN 0;
        END IF;
    END IF;
    RETURN ora.math_result(power(m::double precision, n::double precision));
END
$$;

CREATE OR REPLACE FUNCTION ora.ora_sin(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT ora.math_result(sin(n::double precision)) $$;

CREATE OR REPLACE FUNCTION ora.ora_cos(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT ora.math_result(cos(n::double precision)) $$;

CREATE OR REPLACE FUNCTION ora.ora_tan(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT ora.math_result(tan(n::double precision)) $$;

CREATE OR REPLACE FUNCTION ora.ora_asin(n numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF abs(n) > 1 THEN
        RAISE EXCEPTION '%', ora.out_of_range(n);
    END IF;
    RETURN ora.math_result(asin(n::double precision));
END
$$;

CREATE OR REPLACE FUNCTION ora.ora_acos(n numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF abs(n) > 1 THEN
        RAISE EXCEPTION '%', ora.out_of_range(n);
    END IF;
    RETURN ora.math_result(acos(n::double precision));
END
$$;

CREATE OR REPLACE FUNCTION ora.ora_atan(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT ora.math_result(atan(n::double precision)) $$;

-- ATAN2(y, x); both zero is outside its domain.
CREATE OR REPLACE FUNCTION ora.ora_atan2(y numeric, x numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF y = 0 AND x = 0 THEN
        RAISE EXCEPTION '%', ora.out_of_range(x);
    END IF;
    RETURN ora.math_result(atan2(y::double precision, x::double precision));
END
$$;

CREATE OR REPLACE FUNCTION ora.ora_sinh(n numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF ora.overflowing(n) THEN
        RAISE EXCEPTION 'ORA-01426: numeric overflow';
    END IF;
    RETURN ora.math_result(sinh(n::double precision));
END
$$;

CREATE OR REPLACE FUNCTION ora.ora_cosh(n numeric) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF ora.overflowing(n) THEN
        RAISE EXCEPTION 'ORA-01426: numeric overflow';
    END IF;
    RETURN ora.math_result(cosh(n::double precision));
END
$$;

CREATE OR REPLACE FUNCTION ora.ora_tanh(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT ora.math_result(tanh(n::double precision)) $$;
