#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>

// The language of the game's texts. The English texts in the code are the
// game's own and stay as they are; the translations into other languages
// (translations/kelmaro_*.ts) are built into the program. Qt's own texts (the
// buttons of message boxes, the names of keys) come from Qt's translations
// where the system has them installed.
namespace kelmaro {

// The languages the game is translated into, as Qt names them ("de",
// "pt_BR"), in the order of their names.
QStringList GameLanguages();

// Which of the game's languages speaks to a player who reads the languages
// wanted, most wanted first, as QLocale::uiLanguages() lists them ("de-DE",
// "pt-BR", "C"): the first one the game has, matched whole or by its language
// alone ("de-AT" reads "de", "pt-PT" does not read "pt_BR"). English, the
// game's own language, or a wanted language before any the game has, gives
// the empty text: the texts stay as written.
QString ChooseLanguage(const QStringList& wanted, const QStringList& available);

// Chooses the language of every text made from here on, for the player's
// languages as Qt reads them from the environment (LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG), and returns it ("" for English). Numbers in the
// game's texts follow it too (platform::WriteNumbersAs; plain digits for
// English). Called by the entry before any text is made, before the
// application object exists (so that --help speaks the language too): the
// translations are put into the application as soon as it is made. A later
// call replaces the choice; tests choose a language with a locale of their
// own.
QString UseLanguage(const QLocale& locale = QLocale::system());

// text, a source text of context, in the chosen language: what
// QCoreApplication::translate gives once the application exists, and the
// same before it does.
QString Translate(const char* context, const char* text);

}  // namespace kelmaro
