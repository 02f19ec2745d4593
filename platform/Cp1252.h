#pragma once
#include <QString>
#include <string>

// Texts in the game's files are single bytes in Windows-1252.
namespace kelmaro::platform {

QString FromCp1252(const std::string& bytes);
// Characters outside Windows-1252 become '?'; one byte per character always.
std::string ToCp1252(const QString& text);

}  // namespace kelmaro::platform
