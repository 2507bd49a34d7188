#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Listing the tests needs no display; running them needs the application object. The tests run
// with a home and data folders of their own, never the user's.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
