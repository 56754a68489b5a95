#pragma once

#include <QString>
#include <QStringList>

// The text steps of the lookup dialog, kept apart from any window: the value
// of its word-search parameter and the query text its title clicks produce.

// The host's trim: every character up to the blank counts as blank.
QString trimmedOfControls(const QString& text);
// `name` as a quoted identifier, embedded quotes doubled.
QString quotedIdentifier(QString name);
// Only a to z change case; accented and other letters stay as typed.
QString asciiUpper(QString text);
QString asciiLower(QString text);

// Where the typed word must sit in the searched column.
enum class SearchMode { Contains, StartsWith, EndsWith };

// The word as the host's SQL compares it: a to z raised (nothing else), blanks
// and control characters cut from both ends, then wrapped in the LIKE
// wildcards of `mode`.
QString wordSearchPattern(const QString& typed, SearchMode mode);

// The query's text as one string: every line followed by a CR LF pair.
QString queryTextOf(const QStringList& lines);

// `text` (as queryTextOf gives it) reordered by the column `fieldName`: the
// part before the first "where", the filter behind " where ", then
// " order by " and the quoted name, ascending unless the text already holds
// exactly that ascending clause. A text that ends in an ORDER BY of just the
// quoted name loses its ORDER BY.
QString columnOrderText(const QString& text, const QString& fieldName);
