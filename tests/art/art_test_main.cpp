#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // QProcess wants an application object; the tests open no window.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
