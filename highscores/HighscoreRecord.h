#pragma once
#include "highscores/HighscoreTable.h"

namespace kelmaro {

// The 48-byte file record of a highscore entry:
//   0  name length (0..20)   1  name, 20 bytes      21  padding, 3 bytes
//   24 score   28 lines   32 level  (signed 32-bit, little-endian)
//   36 time length (0..8)    37 time, 8 bytes       45  padding, 3 bytes
// Bytes past a text's length and the padding carry no meaning.

// The entry's own file bytes with its fields written over them. Texts longer
// than their room are cut to it.
HighscoreRecordBytes EncodeHighscoreRecord(const THighscoreEntry& entry);

// The entry a file record holds; it keeps the record's bytes. A length byte
// above the room of its text is read as the room, so a text never reaches
// past its field.
THighscoreEntry DecodeHighscoreRecord(const HighscoreRecordBytes& bytes);

}  // namespace kelmaro
