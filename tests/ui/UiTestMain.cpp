#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

// Window tests need a QApplication; like the other tests they run in the
// demo's locale unless a test says otherwise.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
