#pragma once
#include <QString>
#include <string>

// Texts in the game's files are single bytes in Windows-1252.
namespace kelmaro::platform {

QString FromCp1252(const std::string& bytes);
// Characters outside Windows-1252 become '?'; one byte per character always.
std::string ToCp1252(const QString& text);
// Whether Windows-1252 holds the character (a surrogate, half of a character
// beyond 16 bits, never).
bool IsCp1252Character(QChar c);

}  // namespace kelmaro::platform
