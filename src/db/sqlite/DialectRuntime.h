#pragma once

struct sqlite3;

namespace db::sqlite {

// What the host dialect's translated statements use besides the host
// functions, registered on `db`:
//   COLLATE ora_padded        texts compared as if blank-padded to one length
//   ora_single_row(x)         an aggregate: its one value, ORA-01427 on a second row
//   ora_cast_text(t, n, fixed, bytes)   t if it fits n characters (bytes when
//                             `bytes`), padded with blanks to n when `fixed`;
//                             ORA-25137 when longer
//   ora_fits_precision(x, d)  x if it has at most d digits before the point; ORA-01438
//   ora_trim_character(c)     c if it is one character; ORA-30001
void registerDialectRuntime(sqlite3* db);

}  // namespace db::sqlite
