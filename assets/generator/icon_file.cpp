/*
 * Builds a whole icon file in memory and writes it in one go. One pass over the images fills two
 * buffers side by side: the directory, which tells a reader where each bitmap lies, and the
 * bitmaps themselves. Both must keep the order of the images, because a running offset ties each
 * directory record to its bitmap. The images are taken to be square, since only the width is
 * looked at.
 */
#include "generator/icon_file.h"

#include <QByteArray>
#include <QFile>

namespace assets {
namespace {

void PutLe16(QByteArray& out, int value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8 & 0xFF));
}

void PutLe32(QByteArray& out, qint64 value) {
    PutLe16(out, static_cast<int>(value & 0xFFFF));
    PutLe16(out, static_cast<int>(value >> 16 & 0xFFFF));
}

// A device-independent bitmap: header, BGRA rows bottom up, then an all-clear AND mask.
QByteArray BitmapEntry(const QImage& source) {
    // Makes the channels non-premultiplied and fixes the pixel layout that the QRgb reads below
    // rely on.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int size = image.width();
    QByteArray out;
    PutLe32(out, 40);
    PutLe32(out, size);
    // A 32 px image therefore states a height of 64.
    PutLe32(out, size * 2); // colour rows and mask rows
    PutLe16(out, 1);
    PutLe16(out, 32);
    for (int field = 0; field < 6; ++field)
        PutLe32(out, 0);
    for (int y = size - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            out.append(static_cast<char>(qBlue(row[x])));
            out.append(static_cast<char>(qGreen(row[x])));
            out.append(static_cast<char>(qRed(row[x])));
            out.append(static_cast<char>(qAlpha(row[x])));
        }
    }
    // One bit per pixel, rounded up to whole 32-bit words: 16 px gives 4 bytes, 48 px gives 8.
    const int maskRowBytes = (size + 31) / 32 * 4;
    out.append(QByteArray(maskRowBytes * size, '\0'));
    return out;
}

} // namespace

bool WriteIconFile(const QList<QImage>& images, const QString& path) {
    QByteArray header;
    PutLe16(header, 0);
    PutLe16(header, 1); // icon
    PutLe16(header, static_cast<int>(images.size()));
    QByteArray data;
    // Bitmaps start after the 6-byte header and one 16-byte record per image: at byte 38 for two
    // images.
    qint64 offset = 6 + 16 * images.size();
    for (const QImage& image : images) {
        const QByteArray entry = BitmapEntry(image);
        const int size = image.width();
        // One byte cannot hold 256, so that size is stored as 0.
        header.append(static_cast<char>(size >= 256 ? 0 : size));
        header.append(static_cast<char>(size >= 256 ? 0 : size));
        header.append('\0'); // no palette
        header.append('\0');
        PutLe16(header, 1);
        PutLe16(header, 32);
        PutLe32(header, entry.size());
        PutLe32(header, offset);
        offset += entry.size();
        data.append(entry);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header + data) == header.size() + data.size();
}

} // namespace assets
