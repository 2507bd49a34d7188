#pragma once

#include <QSettings>
#include <QString>

// The three values the program keeps between runs, under the group "Options" of the store
// QSettings(NativeFormat, UserScope, "KOVA", "Marvole"), each as text.
struct Settings {
    int Rule = 0;
    bool WantSound = true;
    QString DominosFolder = QStringLiteral("Model 03");

    // A missing or non-numeric value reads as its default; WantSound is true for any number
    // but 0; a rule outside 0..3 reads as rule 0, so no screen ever sees an unknown rule.
    static Settings Read(QSettings& store);
    // Removes the whole group "Options", writes the three values again and syncs the store.
    void Write(QSettings& store) const;

    // The same through the program's own store, the file $XDG_CONFIG_HOME/KOVA/Marvole.conf.
    static Settings Load();
    void Save() const;
};
