// Fonts named by the window designs, mapped onto what the machine has.
#pragma once

#include <QFont>
#include <QString>

namespace shared_ui {

// The faces the windows were designed with (Windows fonts).
namespace faces {
inline const QString ArialUnicodeMS = QStringLiteral("Arial Unicode MS");
inline const QString ArialNarrow = QStringLiteral("Arial Narrow");
inline const QString LucidaSansUnicode = QStringLiteral("Lucida Sans Unicode");
inline const QString Verdana = QStringLiteral("Verdana");
inline const QString MSSansSerif = QStringLiteral("MS Sans Serif");
} // namespace faces

// Where a designed face is missing, what stands in for it, best first.
QStringList faceSubstitutes(const QString& face);

// Tells Qt the substitutes of every designed face; call once, before the first window.
void installFontSubstitutions();

// A font of the given face and pixel height (pixels keep layouts independent of the screen's DPI).
QFont pixelFont(const QString& family, int pixelSize, bool bold = false, bool italic = false,
                bool underline = false);

} // namespace shared_ui
