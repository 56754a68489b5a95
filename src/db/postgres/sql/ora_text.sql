-- The host's text functions. Positions and lengths count characters (code
-- points); case and letter classes follow Unicode (the collation ora.unicode).

-- The host's ||: NULL adds nothing.
CREATE OR REPLACE FUNCTION ora.ora_concat(first text, VARIADIC rest text[]) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT nullif(coalesce(first, '') || array_to_string(rest, ''), '')
$$;

-- Start 0 is 1, a negative start counts from the end; a start outside the
-- text or a count below 1 gives NULL.
CREATE OR REPLACE FUNCTION ora.ora_substr(s text, start numeric, count numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE
        WHEN ora.whole(count) < 1 THEN NULL
        WHEN ora.whole(start) < 0 THEN
            nullif(substr(s, greatest(char_length(s) + 1 + ora.whole(start), 0)::int,
                          CASE WHEN char_length(s) + 1 + ora.whole(start) < 1 THEN 0
                               ELSE least(ora.whole(count), char_length(s))::int END), '')
        ELSE nullif(substr(s, greatest(ora.whole(start), 1)::int,
                           least(ora.whole(count), char_length(s))::int), '')
    END
$$;

CREATE OR REPLACE FUNCTION ora.ora_substr(s text, start numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT ora.ora_substr(s, start, char_length(s))
$$;

CREATE OR REPLACE FUNCTION ora.ora_upper(s text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT nullif(upper(s COLLATE ora.unicode), '') $$;

CREATE OR REPLACE FUNCTION ora.ora_lower(s text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT nullif(lower(s COLLATE ora.unicode), '') $$;

-- First letter of each word upper case, the others lower; words are runs
-- of letters and digits.
CREATE OR REPLACE FUNCTION ora.ora_initcap(s text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT nullif(string_agg(CASE WHEN part[1] ~ '^[[:alnum:]]'
                                  THEN upper(left(part[1], 1) COLLATE ora.unicode)
                                       || lower(substr(part[1], 2) COLLATE ora.unicode)
                                  ELSE part[1] END, '' ORDER BY n), '')
    FROM regexp_matches(s COLLATE ora.unicode, '[[:alnum:]]+|[^[:alnum:]]+', 'g')
         WITH ORDINALITY AS m(part, n)
$$;

CREATE OR REPLACE FUNCTION ora.ora_length(s text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT nullif(char_length(s), 0)::numeric $$;

-- Bytes of the UTF-8 text, the host's character set.
CREATE OR REPLACE FUNCTION ora.ora_lengthb(s text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT nullif(octet_length(s), 0)::numeric $$;

CREATE OR REPLACE FUNCTION ora.ora_trim(s text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT nullif(btrim(s, ' '), '') $$;

-- Removes the characters of the set (a blank by default) from one end.
CREATE OR REPLACE FUNCTION ora.ora_ltrim(s text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT nullif(ltrim(s, ' '), '') $$;

CREATE OR REPLACE FUNCTION ora.ora_ltrim(s text, characters text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT nullif(ltrim(s, nullif(characters, '')), '') $$;

CREATE OR REPLACE FUNCTION ora.ora_rtrim(s text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT nullif(rtrim(s, ' '), '') $$;

CREATE OR REPLACE FUNCTION ora.ora_rtrim(s text, characters text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT nullif(rtrim(s, nullif(characters, '')), '') $$;

-- The 1-based start of the occurrence-th match (matches may overlap), 0
-- when there is none. A negative start_at counts from the end and searches
-- backwards for matches that begin at or before it.
CREATE OR REPLACE FUNCTION ora.ora_instr(s text, sought text, start_at numeric, occurrence numeric)
RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    len bigint := char_length(s);
    width int := char_length(sought);
    at bigint := ora.whole(start_at);
    left_to_find bigint := ora.whole(occurrence);
    found int;
BEGIN
    IF s = '' OR sought = '' THEN
        RETURN NULL;
    END IF;
    IF left_to_find < 1 THEN
        RAISE EXCEPTION '%', ora.out_of_range(left_to_find);
    END IF;
    IF at = 0 OR at > len OR -at > len THEN
        RETURN 0;
    END IF;
    IF at > 0 THEN
        LOOP
            found := strpos(substr(s, at::int), sought);
            IF found = 0 THEN
                RETURN 0;
            END IF;
            at := at + found - 1;
            left_to_find := left_to_find - 1;
            IF left_to_find = 0 THEN
                RETURN at;
            END IF;
            at := at + 1;
        END LOOP;
    END IF;
    FOR start IN REVERSE (len + at + 1)::int .. 1 LOOP
        IF substr(s, start, width) = sought THEN
            left_to_find := left_to_find - 1;
            IF left_to_find = 0 THEN
                RETURN start;
            END IF;
        END IF;
    END LOOP;
    RETURN 0;
END
$$;

CREATE OR REPLACE FUNCTION ora.ora_instr(s text, sought text, start_at numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT ora.ora_instr(s, sought, start_at, 1) $$;

CREATE OR REPLACE FUNCTION ora.ora_instr(s text, sought text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT ora.ora_instr(s, sought, 1, 1) $$;

-- A NULL searched text leaves the text as it is; a NULL replacement removes it.
CREATE OR REPLACE FUNCTION ora.ora_replace(s text, sought text, replacement text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT nullif(CASE WHEN coalesce(sought, '') = '' THEN s
                       ELSE replace(s, sought, coalesce(replacement, '')) END, '')
$$;

CREATE OR REPLACE FUNCTION ora.ora_replace(s text, sought text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT ora.ora_replace(s, sought, NULL) $$;

-- Pads to `width` characters with the fill repeated, or cuts the text to that
-- width; the width stops at 32767, far beyond the host's longest text.
CREATE OR REPLACE FUNCTION ora.ora_lpad(s text, width numeric, fill text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN s <> '' AND fill <> '' AND ora.whole(width) >= 1
                THEN lpad(s, least(ora.whole(width), 32767)::int, fill) END
$$;

CREATE OR REPLACE FUNCTION ora.ora_lpad(s text, width numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT ora.ora_lpad(s, width, ' ') $$;

CREATE OR REPLACE FUNCTION ora.ora_rpad(s text, width numeric, fill text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN s <> '' AND fill <> '' AND ora.whole(width) >= 1
                THEN rpad(s, least(ora.whole(width), 32767)::int, fill) END
$$;

CREATE OR REPLACE FUNCTION ora.ora_rpad(s text, width numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT ora.ora_rpad(s, width, ' ') $$;

-- Each character of `from` becomes the one at its place in `to`, or goes
-- when `to` is shorter.
CREATE OR REPLACE FUNCTION ora.ora_translate(s text, "from" text, "to" text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN "from" <> '' AND "to" <> '' THEN nullif(translate(s, "from", "to"), '') END
$$;

-- Character codes are those of UTF-8: the bytes of the first character read
-- as one number, so ASCII('ç') is 50087 (0xC3A7).
CREATE OR REPLACE FUNCTION ora.ora_ascii(s text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN s <> '' THEN
        ('x' || lpad(encode(convert_to(left(s, 1), 'UTF8'), 'hex'), 16, '0'))::bit(64)::bigint::numeric END
$$;

-- The character of UTF-8 bytes given as one number; bytes that are no
-- character give the replacement character.
CREATE OR REPLACE FUNCTION ora.ora_chr(code numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    whole bigint := ora.whole(code);
    hex text;
BEGIN
    IF whole < 0 OR whole > 4294967295 THEN
        RAISE EXCEPTION '%', ora.out_of_range(code);
    END IF;
    hex := to_hex(whole);
    IF length(hex) % 2 = 1 THEN
        hex := '0' || hex;
    END IF;
    BEGIN
        RETURN nullif(convert_from(decode(hex, 'hex'), 'UTF8'), '');
    EXCEPTION WHEN character_not_in_repertoire OR untranslatable_character THEN
        RETURN U&'\FFFD';
    END;
END
$$;

-- The first letter, then the digits of the consonants that follow, equal
-- neighbours once (a vowel separates them, h and w do not), to four places
-- padded with zeros: Smith is S530.
CREATE OR REPLACE FUNCTION ora.ora_soundex(s text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    letters text := regexp_replace(lower(s COLLATE "C"), '[^a-z]', '', 'g');
    code text := upper(left(letters, 1));
    last text := '';
    digit text;
BEGIN
    IF letters = '' THEN
        RETURN NULL;
    END IF;
    FOR i IN 1 .. length(letters) LOOP
        digit := translate(substr(letters, i, 1), 'abcdefghijklmnopqrstuvwxyz',
                           '01230120022455012623010202');
        IF substr(letters, i, 1) IN ('h', 'w') THEN
            CONTINUE;
        END IF;
        IF i > 1 AND digit <> '0' AND digit <> last AND length(code) < 4 THEN
            code := code || digit;
        END IF;
        last := digit;
    END LOOP;
    RETURN rpad(code, 4, '0');
END
$$;
