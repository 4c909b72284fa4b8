// Writes Windows icon files holding several sizes of one picture.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace assets {

// Each image becomes one 32-bit entry (at most 256 px square).
bool WriteIconFile(const QList<QImage>& images, const QString& path);

} // namespace assets
