#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The folder tree placed beside the executable. Pictures are written as 24-bit Windows bitmaps,
// icons as PNG files with their transparency; every write failure is remembered so that the build stops instead of shipping a partial tree.
class AssetTree {
public:
    explicit AssetTree(const QString& root) : root(root) {}

    void writeBitmap(const QString& relativePath, const QImage& picture);
    void writeIcon(const QString& relativePath, const QImage& picture);
    void writeWave(const QString& relativePath, const std::vector<std::int16_t>& samples);

    const QStringList& failures() const { return failed; }

private:
    QString prepare(const QString& relativePath);

    QDir root;
    QStringList failed;
};
