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
    // level other than 0 or 1 reads as 0.
    static Settings Read(QSettings& store);
    // Removes the whole group "Options", writes the values again and syncs the store.
    void Write(QSettings& store) const;

    // The same through the program's own store, the file $XDG_CONFIG_HOME/KOVA/Marvole.conf.
    static Settings Load();
    void Save() const;
};
