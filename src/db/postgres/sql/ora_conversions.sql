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

-- A number mask: 9 a digit (blank before the first significant one), 0 a
-- digit that forces zeros from there on, '.' or D the point, ',' or G a group
-- separator (printed only after a digit), a leading FM that drops the
-- padding. The text is as wide as the mask plus one position for the sign; a
-- number too wide for the mask prints '#' throughout. D and G print the
-- session's characters (ora.nls_numeric_characters, '.,' by default). Built
-- here rather than by the server's to_char, which drops a point that no
-- digit follows, fills a mask without integer digits with '#' and writes
-- zero under FM as 0.
CREATE OR REPLACE FUNCTION ora.ora_to_char(n numeric, mask text) RETURNS text
LANGUAGE plpgsql STABLE STRICT PARALLEL SAFE AS $$
DECLARE
    fill_mode boolean := upper(left(mask, 2)) = 'FM';
    body text := CASE WHEN upper(left(mask, 2)) = 'FM' THEN substr(mask, 3) ELSE mask END;
    characters text := current_setting('ora.nls_numeric_characters', true);
    point text := '.';
    separator text := ',';
    integer_positions text;
    fraction_positions text;
    integer_digits int;
    rounded numeric;
    digits text;
    fraction text;
    next_digit int;
    printing boolean := false;
    position_mark text;
    result text := '';
    blanks int;
BEGIN
    IF mask = '' THEN
        RETURN NULL;
    END IF;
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
    integer_positions := split_part(body, '.', 1);
    fraction_positions := split_part(body, '.', 2);
    integer_digits := length(replace(integer_positions, ',', ''));
    IF abs(n) = 'Infinity' OR n = 'NaN' THEN
        RETURN repeat('#', length(body) + 1);
    END IF;
    rounded := round(abs(n), length(fraction_positions));
    digits := ltrim(trunc(rounded)::text, '0');
    IF length(digits) > integer_digits THEN
        RETURN repeat('#', length(body) + 1);
    END IF;
    -- Zero without decimals still shows its units digit.
    IF digits = '' AND fraction_positions = '' THEN
        digits := '0';
    END IF;
    next_digit := length(digits) - integer_digits + 1;
    FOR i IN 1 .. length(integer_positions) LOOP
        position_mark := substr(integer_positions, i, 1);
        IF position_mark = ',' THEN
            result := result || CASE WHEN printing THEN separator ELSE ' ' END;
            CONTINUE;
        END IF;
        IF next_digit >= 1 THEN
            result := result || substr(digits, next_digit, 1);
            printing := true;
        ELSIF position_mark = '0' OR printing THEN
            result := result || '0';
            printing := true;
        ELSE
            result := result || ' ';
        END IF;
        next_digit := next_digit + 1;
    END LOOP;
    IF strpos(body, '.') > 0 THEN
        fraction := split_part(rounded::text, '.', 2);
        IF fill_mode THEN
            -- FM drops trailing zeros that only a 9 asked for.
            WHILE fraction LIKE '%0' AND right(left(fraction_positions, length(fraction)), 1) = '9'
            LOOP
                fraction := left(fraction, -1);
            END LOOP;
        END IF;
        result := result || point || fraction;
    END IF;
    blanks := length(result) - length(ltrim(result, ' '));
    IF fill_mode THEN
        RETURN nullif(CASE WHEN n < 0 AND rounded <> 0 THEN '-' ELSE '' END || ltrim(result, ' '), '');
    END IF;
    RETURN repeat(' ', blanks) || CASE WHEN n < 0 AND rounded <> 0 THEN '-' ELSE ' ' END
        || substr(result, blanks + 1);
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
