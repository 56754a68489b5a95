#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

// Tests run in the demo's locale unless a test says otherwise.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
