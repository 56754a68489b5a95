-- The host's regular expressions on the server's: REGEXP_REPLACE,
-- REGEXP_SUBSTR, REGEXP_INSTR and REGEXP_COUNT. Positions count characters;
-- letter classes ([[:alpha:]]) and case follow Unicode.

-- The server's flags for the host's match parameter: i and c switch case
-- sensitivity (the last one counts), n lets '.' match a line break, m makes
-- ^ and $ match at lines, x ignores blanks in the pattern. Without n and m
-- '.' stops at line breaks and ^ and $ match at the ends only: the server's
-- partial newline-sensitive mode (p).
CREATE OR REPLACE FUNCTION ora.regexp_flags(parameter text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    p text := coalesce(parameter, '');
    lines text;
BEGIN
    IF p ~ '[^icnmx]' THEN
        RAISE EXCEPTION 'ORA-01760: illegal argument for function';
    END IF;
    lines := CASE WHEN p ~ 'n' AND p ~ 'm' THEN 'w'
                  WHEN p ~ 'n' THEN 's'
                  WHEN p ~ 'm' THEN 'n'
                  ELSE 'p' END;
    RETURN lines || CASE WHEN p ~ 'x' THEN 'x' ELSE '' END
        || CASE WHEN regexp_replace(p, '[^ic]', '', 'g') ~ 'i$' THEN 'i' ELSE 'c' END;
END
$$;

-- The host's message for a pattern the server cannot read.
CREATE OR REPLACE FUNCTION ora.pattern_error(message text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE
        WHEN message ~* 'parenthes|\(\)' THEN 'ORA-12725: unmatched parentheses in regular expression'
        WHEN message ~* 'backreference|back reference'
            THEN 'ORA-12727: invalid back reference in regular expression'
        ELSE 'ORA-12726: unmatched bracket in regular expression'
    END
$$;

-- A start_at or occurrence from `least` on.
CREATE OR REPLACE FUNCTION ora.regexp_count_argument(n numeric, least_allowed int) RETURNS int
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    IF ora.whole(n) < least_allowed THEN
        RAISE EXCEPTION '%', ora.out_of_range(n);
    END IF;
    RETURN least(ora.whole(n), 2147483647);
END
$$;

-- The replacement with \1 to \9 for the groups and \\ for a backslash; any
-- other backslash is itself (the server's \& would be the whole match).
CREATE OR REPLACE FUNCTION ora.regexp_replacement(replacement text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT regexp_replace(coalesce(replacement, ''), '\\(?![0-9\\])', '\\\\', 'g')
$$;

-- REGEXP_REPLACE(source, pattern, replacement, start_at, occurrence, parameter):
-- occurrence 0 replaces every match.
CREATE OR REPLACE FUNCTION ora.ora_regexp_replace(source text, pattern text, replacement text,
                                                  start_at numeric, occurrence numeric,
                                                  parameter text)
RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    flags text;
    start int;
    nth int;
BEGIN
    IF coalesce(source, '') = '' THEN
        RETURN NULL;
    END IF;
    IF coalesce(pattern, '') = '' THEN
        RETURN source;
    END IF;
    IF start_at IS NULL OR occurrence IS NULL THEN
        RETURN NULL;
    END IF;
    flags := ora.regexp_flags(parameter);
    start := ora.regexp_count_argument(start_at, 1);
    nth := ora.regexp_count_argument(occurrence, 0);
    IF start > char_length(source) + 1 THEN
        RETURN source;
    END IF;
    RETURN nullif(regexp_replace(source COLLATE ora.unicode, pattern,
                                 ora.regexp_replacement(replacement), start, nth, flags), '');
EXCEPTION WHEN invalid_regular_expression THEN
    RAISE EXCEPTION '%', ora.pattern_error(SQLERRM);
END
$$;

CREATE OR REPLACE FUNCTION ora.ora_regexp_replace(source text, pattern text, replacement text,
                                                  start_at numeric, occurrence numeric)
RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT ora.ora_regexp_replace(source, pattern, replacement, start_at, occurrence, '')
$$;

CREATE OR REPLACE FUNCTION ora.ora_regexp_replace(source text, pattern text, replacement text,
                                                  start_at numeric)
RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT ora.ora_regexp_replace(source, pattern, replacement, start_at, 0, '')
$$;

CREATE OR REPLACE FUNCTION ora.ora_regexp_replace(source text, pattern text, replacement text)
RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT ora.ora_regexp_replace(source, pattern, replacement, 1, 0, '')
$$;

CREATE OR REPLACE FUNCTION ora.ora_regexp_replace(source text, pattern text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT ora.ora_regexp_replace(source, pattern, NULL, 1, 0, '')
$$;

-- REGEXP_SUBSTR(source, pattern, start_at, occurrence, parameter, group),
-- its arguments given (a NULL among them gives NULL before this).
CREATE OR REPLACE FUNCTION ora.regexp_substr_of(source text, pattern text, start_at numeric,
                                                occurrence numeric, parameter text,
                                                "group" numeric)
RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    flags text := ora.regexp_flags(parameter);
    start int := ora.regexp_count_argument(start_at, 1);
    nth int := ora.regexp_count_argument(occurrence, 1);
BEGIN
    IF ora.whole("group") NOT BETWEEN 0 AND 9 THEN
        RAISE EXCEPTION '%', ora.out_of_range("group");
    END IF;
    IF start > char_length(source) THEN
        RETURN NULL;
    END IF;
    RETURN nullif(regexp_substr(source COLLATE ora.unicode, pattern, start, nth, flags,
                                ora.whole("group")::int), '');
EXCEPTION WHEN invalid_regular_expression THEN
    RAISE EXCEPTION '%', ora.pattern_error(SQLERRM);
END
$$;

CREATE OR REPLACE FUNCTION ora.ora_regexp_substr(source text, pattern text, start_at numeric,
                                                 occurrence numeric, parameter text,
                                                 "group" numeric)
RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN source <> '' AND pattern <> '' AND start_at IS NOT NULL
                     AND occurrence IS NOT NULL AND parameter <> '' AND "group" IS NOT NULL
                THEN ora.regexp_substr_of(source, pattern, start_at, occurrence, parameter,
                                          "group") END
$$;

CREATE OR REPLACE FUNCTION ora.ora_regexp_substr(source text, pattern text, start_at numeric,
                                                 occurrence numeric, parameter text)
RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN source <> '' AND pattern <> '' AND start_at IS NOT NULL
                     AND occurrence IS NOT NULL AND parameter <> ''
                THEN ora.regexp_substr_of(source, pattern, start_at, occurrence, parameter, 0) END
$$;

CREATE OR REPLACE FUNCTION ora.ora_regexp_substr(source text, pattern text, start_at numeric,
                                                 occurrence numeric)
RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN source <> '' AND pattern <> '' AND start_at IS NOT NULL
                     AND occurrence IS NOT NULL
                THEN ora.regexp_substr_of(source, pattern, start_at, occurrence, '', 0) END
$$;

CREATE OR REPLACE FUNCTION ora.ora_regexp_substr(source text, pattern text, start_at numeric)
RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN source <> '' AND pattern <> '' AND start_at IS NOT NULL
                THEN ora.regexp_substr_of(source, pattern, start_at, 1, '', 0) END
$$;

CREATE OR REPLACE FUNCTION ora.ora_regexp_substr(source text, pattern text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN source <> '' AND pattern <> ''
                THEN ora.regexp_substr_of(source, pattern, 1, 1, '', 0) END
$$;

-- REGEXP_INSTR(source, pattern, start_at, occurrence, after, parameter,
-- group): where the match begins, or just after it ends when `after` is 1;
-- 0 when there is none.
CREATE OR REPLACE FUNCTION ora.regexp_instr_of(source text, pattern text, start_at numeric,
                                               occurrence numeric, after numeric,
                                               parameter text, "group" numeric)
RETURNS numeric
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    flags text := ora.regexp_flags(parameter);
    start int := ora.regexp_count_argument(start_at, 1);
    nth int := ora.regexp_count_argument(occurrence, 1);
BEGIN
    IF ora.whole(after) NOT IN (0, 1) THEN
        RAISE EXCEPTION '%', ora.out_of_range(after);
    END IF;
    IF ora.whole("group") NOT BETWEEN 0 AND 9 THEN
        RAISE EXCEPTION '%', ora.out_of_range("group");
    END IF;
    IF start > char_length(source) + 1 THEN
        RETURN 0;
    END IF;
    RETURN regexp_instr(source COLLATE ora.unicode, pattern, start, nth, ora.whole(after)::int,
                        flags, ora.whole("group")::int);
EXCEPTION WHEN invalid_regular_expression THEN
    RAISE EXCEPTION '%', ora.pattern_error(SQLERRM);
END
$$;

CREATE OR REPLACE FUNCTION ora.ora_regexp_instr(source text, pattern text, start_at numeric, occurrence numeric, after numeric, parameter text, "group" numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN source <> '' AND pattern <> '' AND start_at IS NOT NULL AND occurrence IS NOT NULL AND after IS NOT NULL AND parameter <> '' AND "group" IS NOT NULL
                THEN ora.regexp_instr_of(source, pattern, start_at, occurrence, after, parameter, "group") END
$$;

CREATE OR REPLACE FUNCTION ora.ora_regexp_instr(source text, pattern text, start_at numeric, occurrence numeric, after numeric, parameter text)
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN source <> '' AND pattern <> '' AND start_at IS NOT NULL AND occurrence IS NOT NULL AND after IS NOT NULL AND parameter <> ''
                THEN ora.regexp_instr_of(source, pattern, start_at, occurrence, after, parameter, 0) END
$$;

CREATE OR REPLACE FUNCTION ora.ora_regexp_instr(source text, pattern text, start_at numeric, occurrence numeric, after numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN source <> '' AND pattern <> '' AND start_at IS NOT NULL AND occurrence IS NOT NULL AND after IS NOT NULL
                THEN ora.regexp_instr_of(source, pattern, start_at, occurrence, after, '', 0) END
$$;

CREATE OR REPLACE FUNCTION ora.ora_regexp_instr(source text, pattern text, start_at numeric, occurrence numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN source <> '' AND pattern <> '' AND start_at IS NOT NULL AND occurrence IS NOT NULL
                THEN ora.regexp_instr_of(source, pattern, start_at, occurrence, 0, '', 0) END
$$;

CREATE OR REPLACE FUNCTION ora.ora_regexp_instr(source text, pattern text, start_at numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN source <> '' AND pattern <> '' AND start_at IS NOT NULL
                THEN ora.regexp_instr_of(source, pattern, start_at, 1, 0, '', 0) END
$$;

CREATE OR REPLACE FUNCTION ora.ora_regexp_instr(source text, pattern text)
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN source <> '' AND pattern <> ''
                THEN ora.regexp_instr_of(source, pattern, 1, 1, 0, '', 0) END
$$;

-- REGEXP_COUNT(source, pattern, start_at, parameter).
CREATE OR REPLACE FUNCTION ora.regexp_count_of(source text, pattern text, start_at numeric,
                                               parameter text)
RETURNS numeric
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    flags text := ora.regexp_flags(parameter);
    start int := ora.regexp_count_argument(start_at, 1);
BEGIN
    IF start > char_length(source) + 1 THEN
        RETURN 0;
    END IF;
    RETURN regexp_count(source COLLATE ora.unicode, pattern, start, flags);
EXCEPTION WHEN invalid_regular_expression THEN
    RAISE EXCEPTION '%', ora.pattern_error(SQLERRM);
END
$$;

CREATE OR REPLACE FUNCTION ora.ora_regexp_count(source text, pattern text, start_at numeric,
                                                parameter text)
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN source <> '' AND pattern <> '' AND start_at IS NOT NULL AND parameter <> ''
                THEN ora.regexp_count_of(source, pattern, start_at, parameter) END
$$;

CREATE OR REPLACE FUNCTION ora.ora_regexp_count(source text, pattern text, start_at numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN source <> '' AND pattern <> '' AND start_at IS NOT NULL
                THEN ora.regexp_count_of(source, pattern, start_at, '') END
$$;

CREATE OR REPLACE FUNCTION ora.ora_regexp_count(source text, pattern text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN source <> '' AND pattern <> ''
                THEN ora.regexp_count_of(source, pattern, 1, '') END
$$;
