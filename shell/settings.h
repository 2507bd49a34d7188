#pragma once

#include <QSettings>
#include <QString>

// The values the program keeps between runs, under the group "Options" of the store
// QSettings(NativeFormat, UserScope, "KOVA", "Marvole"), each as text.
struct Settings {
    int Rule = 0;
    bool WantSound = true;
    QString DominosFolder = QStringLiteral("Model 03");
    int Level = 0; // Dovid's level: 0 as the rules describe him, 1 the stronger player

    // A missing or non-numeric value reads as its default; WantSound is true for any number
    // but 0; a rule outside 0..3 reads as rule 0, so no screen ever sees an unknown rule; a
    // level other than 0 or 1 reads as 0, and a tile-set name that is not a plain folder name (empty, "." or "..", with a separator) reads
    // as the default.
    static Settings Read(QSettings& store);
    // Removes the whole group "Options", writes the values again and syncs the store.
    // False when the store could not be written (a read-only folder, its path taken by a
    // folder).
    bool Write(QSettings& store) const;

    // The same through the program's own store, the file $XDG_CONFIG_HOME/KOVA/Marvole.conf.
    static Settings Load();
    bool Save() const;
    // Where Load and Save keep the settings, for a message naming it.
    static QString StorePath();
};
