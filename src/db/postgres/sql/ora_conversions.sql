-- The host's conversions between numbers and texts, TO_CHAR on numbers and
-- TO_NUMBER.

-- '-' sign, '.' point, no leading zero before the point (.5), no trailing
-- zeros, every digit from 1E-30 up to below 1E+38, an exponent outside.
CREATE OR REPLACE FUNCTION ora.ora_num_text(n numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE
        WHEN n = 'NaN' THEN 'Nan'
        WHEN n = 'Infinity' THEN 'Inf'
        WHEN n = '-Infinity' THEN '-Inf'
        WHEN n = 0 THEN '0'
        WHEN abs(n) >= 1e38 OR abs(n) < 1e-30 THEN ora.scientific_text(n)
        ELSE regexp_replace(trim_scale(n)::text, '^(-?)0\.', '\1.')
    END
$$;

CREATE OR REPLACE FUNCTION ora.ora_num_text(t text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT nullif(t, '') $$;

-- The host's error for an argument outside what a function takes.
CREATE OR REPLACE FUNCTION ora.out_of_range(n numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT format('ORA-01428: argument ''%s'' is out of range', ora.ora_num_text(n))
$$;

-- Blanks around it, a sign, digits with an optional point and an optional
-- exponent; nothing else (the server's own reading would also take NaN,
-- Infinity, 1_000 and 0x1F).
CREATE OR REPLACE FUNCTION ora.ora_text_num(t text) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF t = '' THEN
        RETURN NULL;
    END IF;
    IF t !~ '^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$' THEN
        RAISE EXCEPTION 'ORA-01722: invalid number';
    END IF;
    RETURN trim_scale(t::numeric);
END
$$;

CREATE OR REPLACE FUNCTION ora.ora_text_num(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT n $$;

CREATE OR REPLACE FUNCTION ora.ora_to_number(t text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT ora.ora_text_num(t) $$;

CREATE OR REPLACE FUNCTION ora.ora_to_number(n numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT n $$;

CREATE OR REPLACE FUNCTION ora.ora_to_char(n numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT ora.ora_num_text(n) $$;

-- Without a mask a text passes unchanged.
CREATE OR REPLACE FUNCTION ora.ora_to_char(t text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT nullif(t, '') $$;

-- A number mask: 9 a digit, 0 a digit that forces zeros from there on, '.'
-- or D the point, ',' or G a group separator, a leading FM that drops the
-- padding. The server's to_char writes the digits; D and G print the
-- session's characters (ora.nls_numeric_characters, '.,' by default), and a
-- number too wide prints '#' in every position, separators included.
CREATE OR REPLACE FUNCTION ora.ora_to_char(n numeric, mask text) RETURNS text
LANGUAGE plpgsql STABLE STRICT PARALLEL SAFE AS $$
DECLARE
    fill_mode boolean := upper(left(mask, 2)) = 'FM';
    body text;
    point text := '.';
    separator text := ',';
    characters text := current_setting('ora.nls_numeric_characters', true);
    integer_digits int;
    places int;
    result text;
BEGIN
    IF mask = '' THEN
        RETURN NULL;
    END IF;
    body := CASE WHEN fill_mode THEN substr(mask, 3) ELSE mask END;
    IF body ~ '[Dd]' THEN
        point := coalesce(nullif(left(characters, 1), ''), '.');
    END IF;
    IF body ~ '[Gg]' THEN
        separator := coalesce(nullif(substr(characters, 2, 1), ''), ',');
    END IF;
    body := translate(body, 'DdGg', '..,,');
    IF body !~ '^([09][09,]*)?(\.[09]*)?$' OR body !~ '[09]' THEN
        RAISE EXCEPTION 'ORA-01481: invalid number format model';
    END IF;
    integer_digits := length(regexp_replace(split_part(body, '.', 1), '[^09]', '', 'g'));
    places := length(split_part(body, '.', 2));
    IF abs(n) = 'Infinity' OR n = 'NaN'
       OR trunc(abs(round(n, places))) >= 10::numeric ^ integer_digits THEN
        RETURN repeat('#', length(body) + 1);
    END IF;
    result := to_char(n, CASE WHEN fill_mode THEN 'FM' ELSE '' END || body);
    RETURN nullif(translate(result, '.,', point || separator), '');
END
$$;

-- A text read as a number, then the mask.
CREATE OR REPLACE FUNCTION ora.ora_to_char(t text, mask text) RETURNS text
LANGUAGE plpgsql STABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF t = '' OR mask = '' THEN
        RETURN NULL;
    END IF;
    RETURN ora.ora_to_char(ora.ora_text_num(t), mask);
END
$$;
