-- Dates: masks for TO_CHAR and TO_DATE, TRUNC and ROUND, date arithmetic
-- in days, the calendar (months added, last days, months between, next day).

-- The session's date format, for dates written or read without a mask.
CREATE OR REPLACE FUNCTION ora.date_format() RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT coalesce(nullif(current_setting('ora.nls_date_format', true), ''), 'DD/MM/YYYY')
$$;

-- A host date mask as its elements: '"' and the text of a literal (quoted
-- text, the punctuation / - : , . ; and blanks), or the case the element is
-- written in (U upper, C capitalized, L lower) and its name: MONTH MON MM MI
-- DAY DY DD YYYY YY HH24 HH12 HH SS AM PM FM. Anything else is the host's
-- error.
CREATE OR REPLACE FUNCTION ora.date_mask(mask text) RETURNS text[]
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    names constant text[] := ARRAY['MONTH', 'MON', 'MM', 'MI', 'DAY', 'DY', 'DD', 'YYYY', 'YY',
                                   'HH24', 'HH12', 'HH', 'SS', 'AM', 'PM', 'FM'];
    elements text[] := '{}';
    at int := 1;
    c text;
    closing int;
    written text;
    letter_case text;
    found text;
BEGIN
    WHILE at <= length(mask) LOOP
        c := substr(mask, at, 1);
        IF c = '"' THEN
            closing := strpos(substr(mask, at + 1), '"');
            IF closing = 0 THEN
                RAISE EXCEPTION 'ORA-01821: date format not recognized';
            END IF;
            elements := elements || ('"' || substr(mask, at + 1, closing - 1));
            at := at + closing + 1;
            CONTINUE;
        END IF;
        IF strpos('/-:,.; ', c) > 0 THEN
            elements := elements || ('"' || c);
            at := at + 1;
            CONTINUE;
        END IF;
        found := NULL;
        FOREACH written IN ARRAY names LOOP
            IF upper(substr(mask, at, length(written))) = written THEN
                found := written;
                EXIT;
            END IF;
        END LOOP;
        IF found IS NULL THEN
            RAISE EXCEPTION 'ORA-01821: date format not recognized';
        END IF;
        written := substr(mask, at, length(found));
        letter_case := CASE WHEN left(written, 1) ~ '[a-z]' THEN 'L'
                            WHEN substr(written, 2, 1) ~ '[a-z]' THEN 'C'
                            ELSE 'U' END;
        elements := elements || (letter_case || found);
        at := at + length(found);
    END LOOP;
    RETURN elements;
END
$$;

-- The server's to_char pattern of a host mask, for a time before noon or
-- after it (a capitalized Am or Pm is written out, the server has none):
-- names are English, in the case the element is written in (MON gives JAN,
-- Mon Jan), numbers and full names padded unless FM, which toggles the
-- padding, is on.
CREATE OR REPLACE FUNCTION ora.date_pattern(mask text, afternoon boolean) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    pattern text := '';
    fill boolean := true;
    element text;
    name text;
    letter_case text;
BEGIN
    FOREACH element IN ARRAY ora.date_mask(mask) LOOP
        IF left(element, 1) = '"' THEN
            pattern := pattern || '"'
                || replace(replace(substr(element, 2), '\', '\\'), '"', '\"') || '"';
            CONTINUE;
        END IF;
        letter_case := left(element, 1);
        name := substr(element, 2);
        IF name = 'FM' THEN
            fill := NOT fill;
        ELSIF name IN ('AM', 'PM') THEN
            pattern := pattern || '"' || CASE letter_case
                WHEN 'U' THEN CASE WHEN afternoon THEN 'PM' ELSE 'AM' END
                WHEN 'C' THEN CASE WHEN afternoon THEN 'Pm' ELSE 'Am' END
                ELSE CASE WHEN afternoon THEN 'pm' ELSE 'am' END END || '"';
        ELSIF name IN ('MONTH', 'MON', 'DAY', 'DY') THEN
            pattern := pattern || CASE WHEN fill OR name IN ('MON', 'DY') THEN '' ELSE 'FM' END
                || CASE letter_case WHEN 'U' THEN name
                                    WHEN 'C' THEN left(name, 1) || lower(substr(name, 2))
                                    ELSE lower(name) END;
        ELSE
            pattern := pattern || CASE WHEN fill THEN '' ELSE 'FM' END
                || CASE name WHEN 'HH' THEN 'HH12' ELSE name END;
        END IF;
    END LOOP;
    RETURN pattern;
END
$$;

-- With a mask written in the statement the pattern is worked out once, when
-- the statement is planned.
CREATE OR REPLACE FUNCTION ora.ora_date_to_char(d timestamp, mask text) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT nullif(CASE WHEN extract(hour FROM d) < 12 THEN to_char(d, ora.date_pattern(mask, false))
                       ELSE to_char(d, ora.date_pattern(mask, true)) END, '')
$$;

CREATE OR REPLACE FUNCTION ora.ora_date_to_char(d timestamp) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN ora.date_format() = 'DD/MM/YYYY' THEN to_char(d, 'DD/MM/YYYY')
                ELSE ora.ora_date_to_char(d, ora.date_format()) END
$$;

-- The host's clock: the server's date and time to the second, moved by the
-- session's offset (ora.clock_offset_seconds); one value per statement.
CREATE OR REPLACE FUNCTION ora.ora_sysdate() RETURNS timestamp
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT date_trunc('second', statement_timestamp()::timestamp)
        + coalesce(nullif(current_setting('ora.clock_offset_seconds', true), '')::numeric, 0)
          * interval '1 second'
$$;

-- Reads `t` under a mask (its elements, ora.date_mask) as the host reads it:
-- numbers may have fewer digits than their element, any punctuation stands
-- for any other, and a text that ends early leaves the rest of the mask
-- unused. What the mask leaves out takes the year and month of `today`, day
-- 1 and midnight.
CREATE OR REPLACE FUNCTION ora.read_date(t text, elements text[], today date) RETURNS timestamp
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    months constant text[] := ARRAY['JANUARY', 'FEBRUARY', 'MARCH', 'APRIL', 'MAY', 'JUNE', 'JULY',
                                    'AUGUST', 'SEPTEMBER', 'OCTOBER', 'NOVEMBER', 'DECEMBER'];
    days constant text[] := ARRAY['MONDAY', 'TUESDAY', 'WEDNESDAY', 'THURSDAY', 'FRIDAY',
                                  'SATURDAY', 'SUNDAY'];
    year_error constant text :=
        'ORA-01841: (full) year must be between -4713 and +9999, and not be 0';
    at int := 1;
    len int := length(t);
    element text;
    name text;
    c text;
    digits text;
    candidate text;
    matched boolean;
    year int := extract(year FROM today);
    month int := extract(month FROM today);
    day int := 1;
    hour int := 0;
    minute int := 0;
    second int := 0;
    twelve_hour boolean := false;
    pm boolean;
BEGIN
    IF t = '' THEN
        RETURN NULL;
    END IF;
    FOREACH element IN ARRAY elements LOOP
        EXIT WHEN at > len;
        IF left(element, 1) = '"' THEN
            -- Blanks match any run of blanks, punctuation any punctuation,
            -- quoted text itself in any case.
            FOR i IN 2 .. length(element) LOOP
                c := substr(element, i, 1);
                IF c = ' ' THEN
                    at := at + length(substring(substr(t, at) FROM '^ *'));
                    CONTINUE;
                END IF;
                EXIT WHEN at > len;
                IF upper(substr(t, at, 1)) <> upper(c)
                   AND NOT (strpos('/-:,.; ', c) > 0
                            AND substr(t, at, 1) COLLATE ora.unicode !~ '[[:alnum:] ]') THEN
                    RAISE EXCEPTION 'ORA-01861: literal does not match format string';
                END IF;
                at := at + 1;
            END LOOP;
            CONTINUE;
        END IF;
        name := substr(element, 2);
        CONTINUE WHEN name = 'FM';
        at := at + length(substring(substr(t, at) FROM '^ *'));
        IF name IN ('MONTH', 'MON', 'DAY', 'DY') THEN
            -- Full names are tried before abbreviations, so MAYO is not read as MAY.
            matched := false;
            FOR length_tried IN REVERSE 1 .. 0 LOOP
                FOR i IN 1 .. CASE WHEN name LIKE 'M%' THEN 12 ELSE 7 END LOOP
                    candidate := CASE WHEN name LIKE 'M%' THEN months[i] ELSE days[i] END;
                    IF length_tried = 0 THEN
                        candidate := left(candidate, 3);
                    END IF;
                    IF upper(substr(t, at, length(candidate))) = candidate THEN
                        IF name LIKE 'M%' THEN
                            month := i;
                        END IF;
                        at := at + length(candidate);
                        matched := true;
                        EXIT;
                    END IF;
                END LOOP;
                EXIT WHEN matched;
            END LOOP;
            IF NOT matched THEN
                RAISE EXCEPTION '%', CASE WHEN name LIKE 'M%' THEN 'ORA-01843: not a valid month'
                                          ELSE 'ORA-01846: not a valid day of the week' END;
            END IF;
        ELSIF name IN ('AM', 'PM') THEN
            IF upper(substr(t, at, 2)) NOT IN ('AM', 'PM') THEN
                RAISE EXCEPTION 'ORA-01855: AM/A.M. or PM/P.M. required';
            END IF;
            pm := upper(substr(t, at, 2)) = 'PM';
            at := at + 2;
        ELSE
            digits := substring(substr(t, at, CASE WHEN name = 'YYYY' THEN 4 ELSE 2 END)
                                FROM '^[0-9]*');
            IF digits = '' THEN
                RAISE EXCEPTION
                    'ORA-01858: a non-numeric character was found where a numeric was expected';
            END IF;
            at := at + length(digits);
            CASE name
                WHEN 'DD' THEN
                    day := digits::int;
                    IF day NOT BETWEEN 1 AND 31 THEN
                        RAISE EXCEPTION
                            'ORA-01847: day of month must be between 1 and last day of month';
                    END IF;
                WHEN 'MM' THEN
                    month := digits::int;
                    IF month NOT BETWEEN 1 AND 12 THEN
                        RAISE EXCEPTION 'ORA-01843: not a valid month';
                    END IF;
                WHEN 'YYYY' THEN
                    year := digits::int;
                    IF year NOT BETWEEN 1 AND 9999 THEN
                        RAISE EXCEPTION '%', year_error;
                    END IF;
                WHEN 'YY' THEN
                    year := extract(year FROM today)::int / 100 * 100 + digits::int;
                WHEN 'HH24' THEN
                    hour := digits::int;
                    IF hour > 23 THEN
                        RAISE EXCEPTION 'ORA-01850: hour must be between 0 and 23';
                    END IF;
                WHEN 'MI' THEN
                    minute := digits::int;
                    IF minute > 59 THEN
                        RAISE EXCEPTION 'ORA-01851: minutes must be between 0 and 59';
                    END IF;
                WHEN 'SS' THEN
                    second := digits::int;
                    IF second > 59 THEN
                        RAISE EXCEPTION 'ORA-01852: seconds must be between 0 and 59';
                    END IF;
                ELSE  -- HH and HH12
                    hour := digits::int;
                    twelve_hour := true;
                    IF hour NOT BETWEEN 1 AND 12 THEN
                        RAISE EXCEPTION 'ORA-01849: hour must be between 1 and 12';
                    END IF;
            END CASE;
        END IF;
    END LOOP;
    at := at + length(substring(substr(t, at) FROM '^ *'));
    IF at <= len THEN
        RAISE EXCEPTION
            'ORA-01830: date format picture ends before converting entire input string';
    END IF;
    IF day > extract(day FROM make_date(year, month, 1) + interval '1 month' - interval '1 day')
    THEN
        RAISE EXCEPTION 'ORA-01839: date not valid for month specified';
    END IF;
    IF twelve_hour AND pm IS NOT NULL THEN
        hour := hour % 12 + CASE WHEN pm THEN 12 ELSE 0 END;
    END IF;
    RETURN make_timestamp(year, month, day, hour, minute, second);
END
$$;

CREATE OR REPLACE FUNCTION ora.ora_to_date(t text, mask text) RETURNS timestamp
LANGUAGE sql STABLE PARALLEL SAFE AS $$
    SELECT CASE WHEN mask <> '' THEN ora.read_date(t, ora.date_mask(mask), ora.ora_sysdate()::date) END
$$;

CREATE OR REPLACE FUNCTION ora.ora_to_date(t text) RETURNS timestamp
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT ora.ora_to_date(t, ora.date_format()) $$;

-- The unit a host format names for TRUNC and ROUND of a date.
CREATE OR REPLACE FUNCTION ora.date_unit(format text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
BEGIN
    CASE upper(btrim(format, E' \t\n\r\f\v'))
        WHEN 'CC', 'SCC' THEN RETURN 'century';
        WHEN 'SYYYY', 'YYYY', 'YEAR', 'SYEAR', 'YYY', 'YY', 'Y' THEN RETURN 'year';
        WHEN 'IYYY', 'IYY', 'IY', 'I' THEN RETURN 'isoyear';
        WHEN 'Q' THEN RETURN 'quarter';
        WHEN 'MONTH', 'MON', 'MM', 'RM' THEN RETURN 'month';
        WHEN 'WW' THEN RETURN 'yearweek';
        WHEN 'IW' THEN RETURN 'week';
        WHEN 'W' THEN RETURN 'monthweek';
        WHEN 'DDD', 'DD', 'J' THEN RETURN 'day';
        WHEN 'DAY', 'DY', 'D' THEN RETURN 'sundayweek';
        WHEN 'HH', 'HH12', 'HH24' THEN RETURN 'hour';
        WHEN 'MI' THEN RETURN 'minute';
        ELSE RAISE EXCEPTION 'ORA-01821: date format not recognized';
    END CASE;
END
$$;

-- The Monday that begins ISO week 1 of the ISO year holding `d`.
CREATE OR REPLACE FUNCTION ora.iso_year_start(d timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT date_trunc('week', make_date(extract(isoyear FROM d)::int, 1, 4)::timestamp)
$$;

-- Where the unit that holds `d` begins.
CREATE OR REPLACE FUNCTION ora.unit_start(d timestamp, unit text) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE unit
        WHEN 'isoyear' THEN ora.iso_year_start(d)
        WHEN 'yearweek' THEN date_trunc('year', d)
            + (extract(doy FROM d)::int - 1) / 7 * 7 * interval '1 day'
        WHEN 'monthweek' THEN date_trunc('month', d)
            + (extract(day FROM d)::int - 1) / 7 * 7 * interval '1 day'
        WHEN 'sundayweek' THEN date_trunc('day', d)
            - extract(isodow FROM d)::int % 7 * interval '1 day'
        ELSE date_trunc(unit, d)
    END
$$;

CREATE OR REPLACE FUNCTION ora.ora_date_trunc(d timestamp, format text) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT ora.unit_start(d, ora.date_unit(format)) $$;

CREATE OR REPLACE FUNCTION ora.ora_date_trunc(d timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT date_trunc('day', d) $$;

-- Rounds up from the middle of the unit, as the host counts it: 1 July of
-- the year, the 16th day of the month, noon, half past the hour, three and
-- a half days into a week.
CREATE OR REPLACE FUNCTION ora.ora_date_round(d timestamp, format text) RETURNS timestamp
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    unit text := ora.date_unit(format);
    start timestamp := ora.unit_start(d, unit);
    second_half boolean;
    following timestamp;
BEGIN
    second_half := CASE unit
        WHEN 'century' THEN extract(year FROM d) - extract(year FROM start) >= 50
        WHEN 'year' THEN extract(month FROM d) >= 7
        WHEN 'isoyear' THEN extract(month FROM d) >= 7
        WHEN 'quarter' THEN extract(month FROM d) - extract(month FROM start) = 2
            OR (extract(month FROM d) - extract(month FROM start) = 1 AND extract(day FROM d) >= 16)
        WHEN 'month' THEN extract(day FROM d) >= 16
        WHEN 'day' THEN extract(hour FROM d) >= 12
        WHEN 'hour' THEN extract(minute FROM d) >= 30
        WHEN 'minute' THEN extract(second FROM d) >= 30
        ELSE d - start >= interval '84 hours'
    END;
    IF NOT second_half THEN
        RETURN start;
    END IF;
    following := CASE unit
        WHEN 'century' THEN start + interval '100 years'
        WHEN 'isoyear' THEN ora.iso_year_start(start + interval '1 year 7 days')
        WHEN 'yearweek' THEN start + interval '7 days'
        WHEN 'monthweek' THEN start + interval '7 days'
        WHEN 'sundayweek' THEN start + interval '7 days'
        WHEN 'quarter' THEN start + interval '3 months'
        ELSE start + ('1 ' || unit)::interval
    END;
    IF extract(year FROM following) > 9999 THEN
        RAISE EXCEPTION 'ORA-01841: (full) year must be between -4713 and +9999, and not be 0';
    END IF;
    RETURN following;
END
$$;

CREATE OR REPLACE FUNCTION ora.ora_date_round(d timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT ora.ora_date_round(d, 'DD') $$;

-- date + days: fractions of a day to the nearest second, the host's precision.
CREATE OR REPLACE FUNCTION ora.ora_date_add(d timestamp, days numeric) RETURNS timestamp
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    result timestamp;
BEGIN
    IF abs(days) >= 10000 * 366 THEN
        RAISE EXCEPTION 'ORA-01841: (full) year must be between -4713 and +9999, and not be 0';
    END IF;
    result := d + round(days * 86400) * interval '1 second';
    IF extract(year FROM result) NOT BETWEEN 1 AND 9999 THEN
        RAISE EXCEPTION 'ORA-01841: (full) year must be between -4713 and +9999, and not be 0';
    END IF;
    RETURN result;
END
$$;

-- a - b in days, to 15 significant digits as the embedded engine's doubles
-- give it.
CREATE OR REPLACE FUNCTION ora.ora_date_diff(a timestamp, b timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT (trunc(extract(epoch FROM a - b))::double precision / 86400)::numeric
$$;

-- A day past the end of the new month, or the last day of the old one,
-- gives the last day of the new month: 31 January + 1 is 29 February.
CREATE OR REPLACE FUNCTION ora.ora_add_months(d timestamp, months numeric) RETURNS timestamp
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    month_index bigint := extract(year FROM d)::bigint * 12 + extract(month FROM d)::bigint - 1
                          + ora.whole(months);
    first timestamp;
    last_day int;
BEGIN
    IF month_index < 12 OR month_index >= 10000 * 12 THEN
        RAISE EXCEPTION 'ORA-01841: (full) year must be between -4713 and +9999, and not be 0';
    END IF;
    first := make_date((month_index / 12)::int, (month_index % 12)::int + 1, 1);
    last_day := extract(day FROM first + interval '1 month' - interval '1 day');
    IF d = ora.ora_last_day(d) THEN
        RETURN first + (last_day - 1) * interval '1 day' + (d - date_trunc('day', d));
    END IF;
    RETURN first + (least(extract(day FROM d)::int, last_day) - 1) * interval '1 day'
        + (d - date_trunc('day', d));
END
$$;

CREATE OR REPLACE FUNCTION ora.ora_last_day(d timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT date_trunc('month', d) + interval '1 month' - interval '1 day'
        + (d - date_trunc('day', d))
$$;

-- Whole months when the days of the month are the same or both last days;
-- otherwise the rest counts in months of 31 days, the time of day included
-- (on doubles, as the embedded engine counts it).
CREATE OR REPLACE FUNCTION ora.ora_months_between(a timestamp, b timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
    SELECT CASE
        WHEN extract(day FROM a) = extract(day FROM b)
             OR (a = ora.ora_last_day(a) AND b = ora.ora_last_day(b))
        THEN months
        ELSE (months::double precision
              + ((extract(day FROM a) - extract(day FROM b)) * 86400
                 + extract(epoch FROM a::time) - extract(epoch FROM b::time))::double precision
                / (31 * 86400))::numeric
    END
    FROM (SELECT (extract(year FROM a) - extract(year FROM b)) * 12
                 + extract(month FROM a) - extract(month FROM b) AS months) m
$$;

-- The first day after the date with the given name: the English name or
-- its first three letters, in any case.
CREATE OR REPLACE FUNCTION ora.ora_next_day(d timestamp, day_name text) RETURNS timestamp
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    wanted int := array_position(ARRAY['MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT', 'SUN'],
                                 upper(left(btrim(day_name, E' \t\n\r\f\v'), 3)));
    result timestamp;
BEGIN
    IF day_name = '' THEN
        RETURN NULL;
    END IF;
    IF wanted IS NULL THEN
        RAISE EXCEPTION 'ORA-01846: not a valid day of the week';
    END IF;
    result := d + ((wanted - extract(isodow FROM d)::int + 6) % 7 + 1) * interval '1 day';
    IF extract(year FROM result) > 9999 THEN
        RAISE EXCEPTION 'ORA-01841: (full) year must be between -4713 and +9999, and not be 0';
    END IF;
    RETURN result;
END
$$;
