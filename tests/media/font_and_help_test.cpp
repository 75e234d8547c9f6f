// The side files that Qt reads: the font gives the face "Zozozor", and the
// help file opens at topic 1 in German and topic 2 in English, with every
// page and picture it links to inside it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdlib>

namespace {

const QString kGameDir = QStringLiteral(QUENDLE_GAME_DIR);

TEST(GameFont, FileAddsTheFaceZozozor) {
    const int id = QFontDatabase::addApplicationFont(kGameDir + "/qndl.ttf");
    ASSERT_GE(id, 0) << "qndl.ttf did not load";
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{"Zozozor"});
    QFont font("Zozozor");
    font.setPixelSize(25);
    // An unknown family would silently fall back to another face.
    EXPECT_EQ(QFontInfo(font).family(), "Zozozor");
    EXPECT_TRUE(QFontDatabase::isScalable("Zozozor"));
}

class HelpFile : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        engine_ = std::make_unique<QHelpEngineCore>(folder_.filePath("help.qhc"));
        engine_->setReadOnly(false);
        ASSERT_TRUE(engine_->setupData()) << engine_->error().toStdString();
        // The engine needs the absolute path, or it finds no file data.
        const QString help = QDir(kGameDir).absoluteFilePath("qndl.qch");
        ASSERT_TRUE(engine_->registerDocumentation(help)) << engine_->error().toStdString();
    }

    QString Page(const QUrl& url) const { return QString::fromUtf8(engine_->fileData(url)); }

    QTemporaryDir folder_;
    std::unique_ptr<QHelpEngineCore> engine_;
};

TEST_F(HelpFile, TopicsOneAndTwoAreTheGermanAndEnglishStartPages) {
    struct Topic {
        const char* id;
        const char* title;
        const char* language;
    };
    for (const Topic& topic : {Topic{"1", "Quendle – Spielregeln", "de"}, Topic{"2", "Quendle – Rules of the Game", "en"}}) {
        SCOPED_TRACE(topic.id);
        const QList<QHelpLink> links = engine_->documentsForIdentifier(topic.id);
        ASSERT_EQ(links.size(), 1);
        const QString html = Page(links.front().url);
        EXPECT_TRUE(html.contains(QString("<title>%1</title>").arg(QString::fromUtf8(topic.title)))) << html.left(300).toStdString();
        EXPECT_TRUE(html.contains(QString("lang=\"%1\"").arg(topic.language)));
    }
}

// Every page, stylesheet and picture a page refers to is in the file, and
// each language has the same topics.
TEST_F(HelpFile, EveryLinkAndPictureOfEveryPageIsInside) {
    const QString ns = QHelpEngineCore::namespaceName(QDir(kGameDir).absoluteFilePath("qndl.qch"));
    const QList<QUrl> files = engine_->files(ns, QString());
    QSet<QString> pages[2];
    const QRegularExpression reference(R"re((?:href|src)="([^"#]+)")re");
    int pictures = 0;
    for (const QUrl& url : files) {
        if (!url.path().endsWith(".html")) continue;
        const QString path = url.path();
        pages[path.contains("/de/") ? 0 : 1].insert(path.section('/', -1));
        const QString html = Page(url);
        for (const auto& match : reference.globalMatch(html)) {
            const QString target = match.captured(1);
            if (target.startsWith("http")) continue;
            const QUrl resolved = url.resolved(QUrl(target));
            const QByteArray data = engine_->fileData(resolved);
            EXPECT_FALSE(data.isEmpty()) << path.toStdString() << " refers to missing " << target.toStdString();
            if (target.endsWith(".png")) {
                ++pictures;
                EXPECT_FALSE(QImage::fromData(data, "PNG").isNull()) << target.toStdString();
            }
        }
    }
    EXPECT_EQ(pages[0], pages[1]);
    EXPECT_GE(pages[0].size(), 13);
    EXPECT_GT(pictures, 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
