#pragma once

#include <QString>
#include <QStringList>
#include <span>

class QSettings;

// Installing the TrueType fonts shipped with the program: each .ttf file of a folder that the
// user's fonts folder lacks, or holds with other bytes, is copied there, made usable by this
// process at once, and recorded in the program's font list (group "Fonts": the font's full name
// -> the bare file name). A font counts as installed exactly when a file of its name and with
// its bytes is in the fonts folder.

// The shell's identifier of the fonts folder.
inline constexpr int CSIDL_FONTS = 20;

// The path of a special folder, ending in "/"; empty when it is not known. The one folder known
// here is CSIDL_FONTS: the user's fonts folder, which fontconfig scans.
QString GetSpecialFolder(int csidl);
QString GetFontsFolder();

// The full name (name ID 4) of the first such record of the font's naming table, one character
// per byte of 32 or more (Windows-1252), so that UTF-16BE ASCII text loses its zero bytes. Empty
// when the bytes hold no such name or any structure on the way lies outside them.
QString FontFullName(std::span<const unsigned char> font);

// FontFullName of the file, or else the file name in lower case up to its first "." (empty
// without a "."). Reads nothing outside the file, whatever its bytes say.
QString ReadFontName(const QString& path);

// Installs the fonts of folder into the user's fonts folder and records them in the program's
// font list. Returns the bare names of the files installed now.
QStringList InstallFonts(const QString& folder);
// The same with the places given: fontsFolder ending in "/" (empty: nothing is installed; created
// when missing) and the font list.
QStringList InstallFonts(const QString& folder, const QString& fontsFolder, QSettings& fontList);
