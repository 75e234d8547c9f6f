/*
 * Follows a player's games and films through the main window. It covers the game name and progress
 * that the settings bring at start-up, the new, load and quit flows that offer the save dialog and
 * ask before replacing a game, and the checks on names that cannot be file names. It also covers
 * the films of a level, which are listed, played on the timer and written after a level is solved.
 * Each test writes level, game and film files into a temporary folder, opens a form over a
 * settings file there, queues dialog answers in script_ before the click or Show that opens them,
 * and reads the files back afterwards. In these tests a progress file holds one 0 or 1 per level,
 * and a film file holds a name line and a move line for each film.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "dialog_script.h"
#include "flat_pictures.h"
#include "level/chiffre.h"
#include "level_fixture.h"
#include "pieces/picture_containers.h"
#include "ui/load_film_dialog.h"
#include "ui/load_game_dialog.h"
#include "ui/main_form.h"
#include "ui/play_field_widget.h"
#include "ui/save_game_dialog.h"
#include "ui/tool_bar.h"
#include "ui/yes_no_dialog.h"

namespace quendle {
namespace {

// Level 1 has a stored solution of two pushes; levels 2 and 3 have none.
const char* const kLevels[] = {
    "NFirst",  "SRR",  "F   D", "B0200", "C0000",  //
    "NSecond", "F  D", "B0100", "C0000",           //
    "NThird",  "F  D", "B0100", "C0000",
};

class MainFormGames : public ::testing::Test {
protected:
    void SetUp() override {
        test::InstallFlatPictures();
        // The level file has to exist before any form is built.
        test::WriteLevelFile(Path("qndl.dat"), kLevels);
    }

    // Open does not show the form. Tests first queue the answers to any start-up message, then
    // call Show. level and game go into the settings file, and saveFolder, when given, is where
    // the form keeps the player's games and films.
    std::unique_ptr<TMainForm> Open(const QString& game = {}, int level = 1, const QString& saveFolder = {}) {
        {
            // This QSettings lives only in the inner scope, so its values are written before the
            // form's own QSettings opens the same file.
            QSettings store(SettingsPath(), QSettings::IniFormat);
            store.setValue("V2/common/tongue", 0);
            store.setValue("V2/common/level", level);
            store.setValue("V2/common/game", game);
        }
        // The form keeps a reference to store_, which therefore has to outlive it.
        store_ = std::make_unique<QSettings>(SettingsPath(), QSettings::IniFormat);
        return std::make_unique<TMainForm>(dir_.path(), *store_, 3, pictures_, nullptr, saveFolder);
    }
    void Show(TMainForm& form) {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    std::string Path(const char* relative) const { return dir_.filePath(relative).toStdString(); }
    void Write(const char* relative, const std::string& text) {
        // The parent folders are created, so a path such as games/Blue.qns can be written before
        // the game ever made that folder.
        std::filesystem::create_directories(std::filesystem::path(Path(relative)).parent_path());
        // Binary mode keeps the CRLF line ends byte for byte on every platform.
        std::ofstream(Path(relative), std::ios::binary) << text;
    }
    std::string Read(const char* relative) const {
        std::ifstream in(Path(relative), std::ios::binary);
        // The whole file is read as bytes. A missing file gives an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Only the *.qns files in the games folder count as saved games.
    QStringList ListSavedGamesIn() const { return QDir(dir_.filePath("games")).entryList({"*.qns"}, QDir::Files); }
    QString SettingsPath() const { return dir_.filePath("settings/quendle.ini"); }

    // A step that types the name into the save dialog and clicks OK.
    static std::function<void(TSaveGameDlg*)> TypeAndAccept(const QString& name) {
        return [name](TSaveGameDlg* d) {
            d->NameEdit->setText(name);
            d->OKBtn->click();
        };
    }
    static std::function<void(TSaveGameDlg*)> Cancel() {
        return [](TSaveGameDlg* d) { d->CancelBtn->click(); };
    }
    // The dialog is answered with the Y or N key. When shown is given, the question's text is
    // recorded first, so a test can check it.
    static std::function<void(TYesNoDlg*)> Answer(bool yes, QString* shown = nullptr) {
        return [yes, shown](TYesNoDlg* d) {
            if (shown != nullptr) *shown = d->ShownText();
            QTest::keyClick(d, yes ? Qt::Key_Y : Qt::Key_N);
        };
    }
    // The message box text is recorded and the box accepted, so a start-up message does not block
    // Show.
    static std::function<void(QMessageBox*)> Note(QString* text) {
        return [text](QMessageBox* box) {
            *text = box->text();
            box->accept();
        };
    }

    QTemporaryDir dir_;
    DialogPictures pictures_;
    std::unique_ptr<QSettings> store_;
    // Steps queued here run in order, one as each expected dialog opens, across several clicks in
    // the same test.
    DialogScript script_;
};

TEST_F(MainFormGames, StartUpReadsTheProgressOfTheGameInTheSettings) {
    Write("games/Blue.qns", "01\r\n");
    auto form = Open("Blue");
    Show(*form);
    // Two flags for three levels: the missing third level reads as unsolved, so "01" becomes
    // "010".
    EXPECT_EQ(form->Game().board().SolvedFlags, "010");
    EXPECT_EQ(form->windowTitle(), "Quendle V2.3  -  Game:  Blue  -  Level:  First");
}

TEST_F(MainFormGames, AGameThatWasNeverSavedStartsUnsolvedAndSaysSo) {
    // No Ghost.qns exists, so start-up shows a message. The name is kept for the next save.
    auto form = Open("Ghost");
    QString text;
    script_.Then<QMessageBox>(Note(&text));
    Show(*form);
    EXPECT_TRUE(text.contains("\"Ghost\" has not been saved")) << text.toStdString();
    EXPECT_EQ(form->Game().board().SolvedFlags, "000");
    EXPECT_EQ(form->Game().board().GameName, "Ghost");  // saved under this name later
}

TEST_F(MainFormGames, AnUnreadableProgressFileIsLeftAloneAndTheGameGoesOnUnnamed) {
    // A folder in the file's place makes the progress unreadable. The form then plays unnamed and
    // leaves the folder as it is.
    std::filesystem::create_directories(Path("games/Blue.qns"));
    auto form = Open("Blue");
    QString text;
    script_.Then<QMessageBox>(Note(&text));
    Show(*form);
    EXPECT_TRUE(text.contains("\"Blue\" cannot be read")) << text.toStdString();
    EXPECT_EQ(form->Game().board().GameName, "");
    EXPECT_TRUE(std::filesystem::is_directory(Path("games/Blue.qns")));
}

TEST_F(MainFormGames, ANameInTheSettingsThatLeavesTheGamesFolderIsNotRead) {
    // "../secret" would reach the secret.qns written here, outside the games folder. Its 111 must
    // not show up as progress.
    Write("secret.qns", "111\r\n");
    auto form = Open("../secret");
    QString text;
    script_.Then<QMessageBox>(Note(&text));
    Show(*form);
    EXPECT_TRUE(text.contains("cannot be the name of a game")) << text.toStdString();
    EXPECT_EQ(form->Game().board().SolvedFlags, "000");
    EXPECT_EQ(form->Game().board().GameName, "");
}

TEST_F(MainFormGames, NewGameCancelledKeepsTheGameButStartsLevelOne) {
    Write("games/Blue.qns", "011\r\n");
    // The game starts at level 2, so the check below shows that New goes back to level 1.
    auto form = Open("Blue", 2);
    Show(*form);
    script_.Then<TSaveGameDlg>([](TSaveGameDlg* d) {
        EXPECT_EQ(d->NameEdit->text(), "");  // a new game opens with an empty name
        d->CancelBtn->click();
    });
    form->Tools().NewBtn->click();
    const Board& b = form->Game().board();
    EXPECT_EQ(b.GameName, "Blue");
    // Cancelling the name keeps both the game's name and its progress.
    EXPECT_EQ(b.SolvedFlags, "011");
    EXPECT_EQ(b.LevelNumber, 1);
    EXPECT_EQ(b.LevelName, "First");
}

TEST_F(MainFormGames, NewGameWithAnEmptyNameIsUnnamedAndUnsolved) {
    Write("games/Blue.qns", "011\r\n");
    auto form = Open("Blue", 2);
    Show(*form);
    // Accepting an empty name makes the game unnamed with every flag cleared.
    script_.Then<TSaveGameDlg>(TypeAndAccept(""));
    form->Tools().NewBtn->click();
    EXPECT_EQ(form->Game().board().GameName, "");
    EXPECT_EQ(form->Game().board().SolvedFlags, "000");
    EXPECT_EQ(form->windowTitle(), "Quendle V2.3  -  Game:  Noname  -  Level:  First");
    EXPECT_EQ(Read("games/Blue.qns"), "011\r\n");  // nothing written yet
}

TEST_F(MainFormGames, NewGameFirstSavesTheLevelsTheNamedGameSolvedSinceItWasWritten) {
    Write("games/Blue.qns", "1\r\n");
    auto form = Open("Blue");
    Show(*form);
    // Level 1 was solved when the file was written, and the board now marks level 2 solved as
    // well. New first offers to save under Blue, which writes 110, and then asks for the new name.
    form->Game().board().SolvedFlags = "110";
    script_.Then<TSaveGameDlg>([](TSaveGameDlg* d) {
        EXPECT_EQ(d->NameEdit->text(), "Blue");
        d->OKBtn->click();
    });
    script_.Then<TSaveGameDlg>(TypeAndAccept("Red"));
    form->Tools().NewBtn->click();
    EXPECT_EQ(Read("games/Blue.qns"), "110\r\n");
    EXPECT_EQ(form->Game().board().GameName, "Red");
    EXPECT_EQ(form->Game().board().SolvedFlags, "000");
}

TEST_F(MainFormGames, NewGameUnderTheNameOfASavedGameAsksBeforeReplacingIt) {
    Write("games/Blue.qns", "011\r\n");
    auto form = Open();
    Show(*form);
    QString question;
    // No goes back to the name field.
    script_.Then<TSaveGameDlg>(TypeAndAccept("Blue"))
        .Then<TYesNoDlg>(Answer(false, &question))
        .Then<TSaveGameDlg>(TypeAndAccept("Red"));
    // No goes back to the name field, and Red is accepted there.
    form->Tools().NewBtn->click();
    EXPECT_EQ(question, "A game \"Blue\" exists already. Shall the new game replace it?");
    EXPECT_EQ(form->Game().board().GameName, "Red");

    // Yes accepts the name of the existing game, and the new game starts unsolved under that name.
    script_.Then<TSaveGameDlg>(TypeAndAccept("Blue")).Then<TYesNoDlg>(Answer(true));
    form->Tools().NewBtn->click();
    EXPECT_EQ(form->Game().board().GameName, "Blue");
    EXPECT_EQ(form->Game().board().SolvedFlags, "000");
    EXPECT_EQ(Read("games/Blue.qns"), "011\r\n");  // replaced only when the game is saved
}

TEST_F(MainFormGames, LoadingWhileUnnamedWithSolvedLevelsOffersToSaveThem) {
    auto form = Open();
    Show(*form);
    // Unnamed with one solved level: Load first offers the save dialog with an empty name.
    form->Game().board().SolvedFlags = "010";
    script_.Then<TSaveGameDlg>([](TSaveGameDlg* d) {
        EXPECT_EQ(d->NameEdit->text(), "");
        d->NameEdit->setText("Teal");
        d->OKBtn->click();
    });
    script_.Then<TLoadGameDlg>([](TLoadGameDlg* d) { d->CancelBtn->click(); });
    form->Tools().LoadBtn->click();
    // The typed name gets the progress even though the list is cancelled afterwards.
    EXPECT_EQ(Read("games/Teal.qns"), "010\r\n");
}

TEST_F(MainFormGames, NamesThatCannotBeFileNamesAreRefusedWithAMessage) {
    auto form = Open();
    Show(*form);
    struct Case {
        const char* name;
        const char* message;
    };
    // Each refused name shows its reason in a dialog, answered Yes. The save dialog then opens
    // again until Green is accepted. The last case is refused for letters the game's text cannot
    // hold.
    const Case cases[] = {
        {"../../evil", "The name must not contain \"/\" or \"\\\"."},
        {"..", "The name must not be \".\" or contain \"..\"."},
        {"two\tparts", "The name must not contain control characters (such as tabs or line ends)."},
        {"Łódź", "The name holds characters that the game cannot store."},
    };
    for (const Case& c : cases) {
        QString shown;
        script_.Then<TSaveGameDlg>(TypeAndAccept(QString::fromUtf8(c.name)))
            .Then<TYesNoDlg>(Answer(true, &shown))
            .Then<TSaveGameDlg>(TypeAndAccept("Green"));
        form->Tools().NewBtn->click();
        EXPECT_EQ(shown, QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(form->Game().board().GameName, "Green");
    }
    // Nothing was written outside the temporary folder under the first name.
    EXPECT_FALSE(std::filesystem::exists(dir_.filePath("../evil.qns").toStdString()));
}

TEST_F(MainFormGames, LoadingWhileUnnamedShowsTheListAtOnce) {
    Write("games/abc.qns", "1\r\n");
    Write("games/Blue.qns", "011\r\n");
    auto form = Open();
    Show(*form);
    QStringList listed;
    // Unnamed with nothing solved, so no save dialog comes first and the list opens at once.
    script_.Then<TLoadGameDlg>([&](TLoadGameDlg* d) {
        for (int i = 0; i < d->NameListBox->count(); ++i) listed << d->NameListBox->item(i)->text();
        d->NameListBox->setCurrentRow(0);
        d->OKBtn->click();
    });
    form->Tools().LoadBtn->click();
    EXPECT_EQ(listed, (QStringList{"Blue", "abc"}));
    // Loading row 0 takes Blue's name and progress, 011.
    EXPECT_EQ(form->Game().board().GameName, "Blue");
    EXPECT_EQ(form->Game().board().SolvedFlags, "011");
    EXPECT_EQ(form->Game().board().LevelNumber, 1);  // the level stays
    EXPECT_TRUE(form->windowTitle().contains("Game:  Blue"));
}

TEST_F(MainFormGames, LoadingSavesTheCurrentGameFirstPossiblyUnderANewName) {
    Write("games/Blue.qns", "1\r\n");
    auto form = Open("Blue");
    Show(*form);
    QStringList listed;
    // Saving under a new name before the list writes Teal.qns with Blue's progress, 1 padded to
    // 100. The game takes the new name, and Blue.qns stays, so both are listed.
    script_.Then<TSaveGameDlg>([](TSaveGameDlg* d) {
        EXPECT_EQ(d->NameEdit->text(), "Blue");
        d->NameEdit->setText("Teal");
        d->OKBtn->click();
    });
    script_.Then<TLoadGameDlg>([&](TLoadGameDlg* d) {
        for (int i = 0; i < d->NameListBox->count(); ++i) listed << d->NameListBox->item(i)->text();
        d->CancelBtn->click();
    });
    form->Tools().LoadBtn->click();
    EXPECT_EQ(listed, (QStringList{"Blue", "Teal"}));
    EXPECT_EQ(Read("games/Teal.qns"), "100\r\n");
    EXPECT_EQ(form->Game().board().GameName, "Teal");
}

TEST_F(MainFormGames, LoadingAfterACancelledSaveWritesNothing) {
    Write("games/Blue.qns", "1\r\n");
    auto form = Open("Blue");
    Show(*form);
    // A cancelled save still goes on to the list, and Blue.qns keeps its old content.
    script_.Then<TSaveGameDlg>(Cancel()).Then<TLoadGameDlg>([](TLoadGameDlg* d) { d->CancelBtn->click(); });
    form->Tools().LoadBtn->click();
    EXPECT_EQ(Read("games/Blue.qns"), "1\r\n");
}

TEST_F(MainFormGames, QuittingOffersTheSaveDialogAndWritesTheProgress) {
    auto form = Open();
    Show(*form);
    form->Game().board().SolvedFlags = "010";
    // close asks whether to quit, answered Yes, and then offers the save dialog, empty for the
    // unnamed game.
    script_.Then<TYesNoDlg>(Answer(true)).Then<TSaveGameDlg>([](TSaveGameDlg* d) {
        EXPECT_EQ(d->NameEdit->text(), "");
        d->NameEdit->setText("Blue");
        d->OKBtn->click();
    });
    EXPECT_TRUE(form->close());
    EXPECT_EQ(Read("games/Blue.qns"), "010\r\n");
    QSettings written(SettingsPath(), QSettings::IniFormat);
    // The name typed at quit becomes both the file name and the game entry in the settings.
    EXPECT_EQ(written.value("V2/common/game").toString(), "Blue");
}

TEST_F(MainFormGames, QuittingWithTheSaveDialogCancelledWritesOnlyTheSettings) {
    Write("games/Blue.qns", "1\r\n");
    auto form = Open("Blue", 3);
    Show(*form);
    form->Game().board().SolvedFlags = "111";
    // The save is cancelled although all three levels are now marked solved. The file stays at 1,
    // but game and level are still written to the settings.
    script_.Then<TYesNoDlg>(Answer(true)).Then<TSaveGameDlg>(Cancel());
    EXPECT_TRUE(form->close());
    EXPECT_EQ(Read("games/Blue.qns"), "1\r\n");
    QSettings written(SettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(written.value("V2/common/game").toString(), "Blue");
    EXPECT_EQ(written.value("V2/common/level").toInt(), 3);
}

TEST_F(MainFormGames, EndedFromOutsideANamedGameIsWrittenWithoutAQuestion) {
    Write("games/Blue.qns", "1\r\n");
    auto form = Open("Blue", 2);
    Show(*form);
    form->Game().board().SolvedFlags = "101";
    // No dialogs are queued: a named game's progress, the settings and the window geometry are
    // written directly.
    form->EndWithoutQuestions();
    EXPECT_EQ(Read("games/Blue.qns"), "101\r\n");
    QSettings written(SettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(written.value("V2/common/game").toString(), "Blue");
    EXPECT_EQ(written.value("V2/common/level").toInt(), 2);
    EXPECT_TRUE(written.contains("V2/common/MainForm/geometry"));
}

TEST_F(MainFormGames, AnUnnamedGameEndedFromOutsideIsOfferedAtTheNextStart) {
    {
        // The form lives only in the inner scope. An unnamed game ended this way writes no game
        // file.
        auto form = Open();
        Show(*form);
        form->Game().board().SolvedFlags = "011";
        form->EndWithoutQuestions();
    }
    EXPECT_TRUE(ListSavedGamesIn().empty());
    QString told;
    script_.Then<TYesNoDlg>(Answer(true, &told)).Then<TSaveGameDlg>(TypeAndAccept("Rescued"));
    // This start uses the store_ that Open left behind, so it reads what the first form wrote. At
    // once it asks to take back the 011 progress, and the name typed there gets it.
    auto form = std::make_unique<TMainForm>(dir_.path(), *store_, 3, pictures_);
    Show(*form);
    EXPECT_EQ(told,
              "The game was last ended from outside. The levels the unnamed game had solved are back. "
              "Give it a name to keep them.");
    EXPECT_EQ(Read("games/Rescued.qns"), "011\r\n");
    EXPECT_EQ(form->Game().board().GameName, "Rescued");
    // Taken back once: the start after that asks nothing.
    form.reset();
    store_ = std::make_unique<QSettings>(SettingsPath(), QSettings::IniFormat);
    // The game entry is cleared, and this start is expected to find nothing to take back.
    store_->setValue("V2/common/game", "");
    form = std::make_unique<TMainForm>(dir_.path(), *store_, 3, pictures_);
    Show(*form);
    EXPECT_EQ(form->Game().board().SolvedFlags, "000");
}

TEST_F(MainFormGames, AGameWithAnUmlautIsSavedAndListedUnderItsName) {
    auto form = Open();
    Show(*form);
    form->Game().board().SolvedFlags = "100";
    // Unnamed with a solved level: the save dialog comes before the list.
    script_.Then<TSaveGameDlg>(Cancel()).Then<TLoadGameDlg>([](TLoadGameDlg* d) { d->CancelBtn->click(); });
    // The unnamed game with a solved level offers the save dialog before the list, and both are
    // cancelled here.
    form->Tools().LoadBtn->click();
    script_.Then<TYesNoDlg>(Answer(true)).Then<TSaveGameDlg>(TypeAndAccept(QString::fromUtf8("Jörg")));
    EXPECT_TRUE(form->close());
    EXPECT_EQ(Read("games/J\xc3\xb6rg.qns"), "100\r\n");  // UTF-8 file name

    form.reset();  // the next run
    // The settings hold the name as a Qt string, and the board holds it as the byte string checked
    // below.
    auto again = Open(QString::fromUtf8("Jörg"));
    Show(*again);
    EXPECT_EQ(again->Game().board().GameName, "J\xf6rg");  // Windows-1252 inside the game
    EXPECT_EQ(again->Game().board().SolvedFlags, "100");
    QStringList listed;
    script_.Then<TSaveGameDlg>(Cancel()).Then<TLoadGameDlg>([&](TLoadGameDlg* d) {
        for (int i = 0; i < d->NameListBox->count(); ++i) listed << d->NameListBox->item(i)->text();
        d->CancelBtn->click();
    });
    again->Tools().LoadBtn->click();
    // The list shows the name decoded from its UTF-8 file name.
    EXPECT_EQ(listed, QStringList{QString::fromUtf8("Jörg")});
}

TEST_F(MainFormGames, AFilmThatVanishedSinceTheListWasShownIsNotPlayed) {
    Write("films/2.qnf", "Blue\r\nR\r\n");
    auto form = Open({}, 2);
    Show(*form);
    QString shown;
    script_
        .Then<TLoadFilmDlg>([this](TLoadFilmDlg* d) {
            Write("films/2.qnf", "");  // emptied meanwhile
            // The film file is emptied after the list was built, so the click chooses a film that
            // is no longer there.
            const QRect r = d->NameListBox->visualItemRect(d->NameListBox->item(0));
            QTest::mouseClick(d->NameListBox->viewport(), Qt::LeftButton, {}, r.center());
        })
        .Then<TYesNoDlg>(Answer(true, &shown));
    form->Tools().FilmBtn->click();
    EXPECT_EQ(shown, "That solution is no longer there.");
    // A message says so, and the level stays at its start.
    EXPECT_EQ(form->Game().board().PlayState, kLevelStarted);
}

TEST_F(MainFormGames, TheFilmListOffersTheOriginalAndEveryFilm) {
    Write("films/1.qnf", "Blue\r\nR\r\nMr. Quillon\r\nRRL\r\n");
    auto form = Open();
    Show(*form);
    QStringList listed;
    script_.Then<TLoadFilmDlg>([&](TLoadFilmDlg* d) {
        for (int i = 0; i < d->NameListBox->count(); ++i) listed << d->NameListBox->item(i)->text();
        // Row 0 is the level's stored solution, SRR, counted as two moves. The films follow in
        // file order, and the one with the fewest moves is tagged as the shortest.
        const QRect r = d->NameListBox->visualItemRect(d->NameListBox->item(2));
        QTest::mouseClick(d->NameListBox->viewport(), Qt::LeftButton, {}, r.center());
    });
    form->Tools().FilmBtn->click();
    // The shortest film is marked.
    EXPECT_EQ(listed, (QStringList{"Original - 2 moves", "Blue - 1 moves   (shortest)", "Mr. Quillon - 3 moves"}));
    EXPECT_EQ(form->Replay().Text(), "RRL");  // the third entry is the second film
    EXPECT_EQ(form->Replay().Name(), "Mr. Quillon - 3 moves");
    EXPECT_EQ(form->Game().board().PlayState, kReplayRunning);
    // Once the replay runs, Start is enabled and Back disabled.
    EXPECT_TRUE(form->Tools().StartBtn->isEnabled());
    EXPECT_FALSE(form->Tools().BackBtn->isEnabled());
}

TEST_F(MainFormGames, AFilmPlaysToTheEndOnTheTimerAndLeavesTheProgressAlone) {
    auto form = Open();
    Show(*form);
    QString shown;
    script_.Then<TLoadFilmDlg>([](TLoadFilmDlg* d) {
        const QRect r = d->NameListBox->visualItemRect(d->NameListBox->item(0));
        QTest::mouseClick(d->NameListBox->viewport(), Qt::LeftButton, {}, r.center());
    });
    form->Tools().FilmBtn->click();
    // Queued after the click, since the film dialog's step has run already. The level-end message
    // only comes later from the timer.
    script_.Then<TYesNoDlg>(Answer(true, &shown));
    const Board& b = form->Game().board();
    EXPECT_TRUE(QTest::qWaitFor([&] { return b.PlayState != kReplayRunning; }, 5000));
    EXPECT_EQ(b.PlayState, kFinished);
    // The timer played both moves of the stored solution. A film marks nothing solved and records
    // no moves.
    EXPECT_EQ(b.Boxes[1].Col, 3);  // on the destination
    EXPECT_EQ(shown, "He, it's easy, isn't it?");
    EXPECT_EQ(b.SolvedFlags, "000");
    EXPECT_EQ(b.MoveRecord, "");
    EXPECT_FALSE(form->Tools().BackBtn->isEnabled());
}

TEST_F(MainFormGames, AnIdleGameSleepsAndTheTimerTicksOnlyWhileAFilmPlays) {
    auto form = Open();
    Show(*form);
    EXPECT_FALSE(form->TimerRunning());  // no music beside the game, nothing moving
    script_.Then<TLoadFilmDlg>([](TLoadFilmDlg* d) {
        const QRect r = d->NameListBox->visualItemRect(d->NameListBox->item(0));
        QTest::mouseClick(d->NameListBox->viewport(), Qt::LeftButton, {}, r.center());
    });
    form->Tools().FilmBtn->click();
    // The timer ticks from the moment the film starts.
    EXPECT_TRUE(form->TimerRunning());
    script_.Then<TYesNoDlg>(Answer(true));
    const Board& b = form->Game().board();
    EXPECT_TRUE(QTest::qWaitFor([&] { return b.PlayState == kFinished; }, 5000));
    // The timer stops again once the replay reaches the end.
    EXPECT_FALSE(form->TimerRunning());
}

TEST_F(MainFormGames, TheFilmButtonDuringAReplayStopsIt) {
    auto form = Open();
    Show(*form);
    script_.Then<TLoadFilmDlg>([](TLoadFilmDlg* d) {
        const QRect r = d->NameListBox->visualItemRect(d->NameListBox->item(0));
        QTest::mouseClick(d->NameListBox->viewport(), Qt::LeftButton, {}, r.center());
    });
    form->Tools().FilmBtn->click();
    // One step moves the figure from column 0 to column 1.
    form->ReplayStep();  // one letter
    const Board& b = form->Game().board();
    EXPECT_EQ(b.Cursors[1].Col, 1);
    // Film during a replay opens no list. It stops the replay and puts figure and box back where
    // the level starts, and later steps do nothing.
    form->Tools().FilmBtn->click();  // no list: the replay stops
    EXPECT_EQ(b.PlayState, kLevelStarted);
    EXPECT_EQ(b.Cursors[1].Col, 0);
    EXPECT_EQ(b.Boxes[1].Col, 2);
    form->ReplayStep();
    EXPECT_EQ(b.Cursors[1].Col, 0);
}

TEST_F(MainFormGames, TheReplayWaitsWhileADialogIsOpen) {
    auto form = Open();
    Show(*form);
    script_.Then<TLoadFilmDlg>([](TLoadFilmDlg* d) {
        const QRect r = d->NameListBox->visualItemRect(d->NameListBox->item(0));
        QTest::mouseClick(d->NameListBox->viewport(), Qt::LeftButton, {}, r.center());
    });
    form->Tools().FilmBtn->click();
    const Board& b = form->Game().board();
    int columnWhileOpen = -1;
    script_.Then<TLoadGameDlg>([&](TLoadGameDlg* d) {
        QTest::qWait(100);  // ten ticks of the timer
        columnWhileOpen = b.Cursors[1].Col;
        d->CancelBtn->click();
    });
    form->Tools().LoadBtn->click();
    // The figure was still at its start column while the dialog was open, and the replay is still
    // running after it closed.
    EXPECT_EQ(columnWhileOpen, 0);
    EXPECT_EQ(b.PlayState, kReplayRunning);
    script_.Then<TYesNoDlg>(Answer(true));
    EXPECT_TRUE(QTest::qWaitFor([&] { return b.PlayState == kFinished; }, 5000));
}

TEST_F(MainFormGames, TheFilmButtonFollowsTheFirstSavedFilmOfALevel) {
    auto form = Open({}, 2);
    Show(*form);
    // Level 2 has no stored solution and no film yet, so the Film button starts disabled.
    EXPECT_FALSE(form->Tools().FilmBtn->isEnabled());
    script_.Then<TYesNoDlg>(Answer(true));  // keep the solution
    // A single Right solves level 2. Yes keeps the solution, which writes the first film and
    // enables the button.
    QTest::keyClick(&form->Box(), Qt::Key_Right);
    EXPECT_EQ(form->Game().board().PlayState, kFinished);
    EXPECT_TRUE(form->Tools().FilmBtn->isEnabled());
    EXPECT_EQ(Read("films/2.qnf"), "Mr. Quillon\r\nR\r\n");
}

// An installed game: its files are read where they are, the player's games
// and films are read and written in the save folder only.
TEST_F(MainFormGames, WithASaveFolderGamesAndFilmsLiveThereAlone) {
    Write("player/games/Blue.qns", "1\r\n");
    Write("player/films/2.qnf", "Blue\r\nR\r\n");
    Write("films/3.qnf", "Stray\r\nR\r\n");
    auto form = Open("Blue", 2, dir_.filePath("player"));
    Show(*form);
    // Progress comes from player/games: 1 padded to 100.
    EXPECT_EQ(form->Game().board().SolvedFlags, "100");
    EXPECT_TRUE(form->Tools().FilmBtn->isEnabled());
    // Level 3 has a film beside the game but none in the save folder.
    EXPECT_TRUE(form->Game().GoToLevel(3));
    EXPECT_FALSE(form->Tools().FilmBtn->isEnabled());  // films beside the game are not the player's

    script_.Then<TYesNoDlg>(Answer(true));  // keep the solution
    QTest::keyClick(&form->Box(), Qt::Key_Right);
    // The new film for level 3 goes into the save folder.
    EXPECT_EQ(Read("player/films/3.qnf"), "Blue\r\nR\r\n");
    script_.Then<TYesNoDlg>(Answer(true)).Then<TSaveGameDlg>(TypeAndAccept("Green"));
    EXPECT_TRUE(form->close());
    // Levels 1 and 3 are solved, which gives 101.
    EXPECT_EQ(Read("player/games/Green.qns"), "101\r\n");
    // No games folder was made beside the game.
    EXPECT_FALSE(std::filesystem::exists(Path("games")));
}

TEST_F(MainFormGames, AStoredNameTheGameCannotHoldIsKeptAsItIs) {
    // Windows-1252 cannot hold these letters; a name of 2 MB is no name at all.
    for (const QString& stored : {QString::fromUtf8("Игра"), QString(2'000'000, QChar('n'))}) {
        auto form = Open(stored);
        QString text;
        script_.Then<QMessageBox>(Note(&text));
        Show(*form);
        // Either name is refused at start-up with a message, and the game plays unnamed.
        EXPECT_TRUE(text.contains("The game name in the settings cannot be used")) << text.toStdString();
        EXPECT_EQ(form->Game().board().GameName, "");  // plays as an unnamed game
        // The save is cancelled at quit, so the stored name is written back and not replaced by
        // the empty one.
        script_.Then<TYesNoDlg>(Answer(true)).Then<TSaveGameDlg>(Cancel());
        EXPECT_TRUE(form->close());
        form.reset();
        store_.reset();
        QSettings written(SettingsPath(), QSettings::IniFormat);
        // The comparison uses == so that a failure prints only the first 20 characters of the 2 MB
        // name.
        EXPECT_TRUE(written.value("V2/common/game").toString() == stored) << stored.left(20).toStdString();
    }
}

TEST_F(MainFormGames, SettingsThatCannotBeWrittenAreReportedOnce) {
    auto form = Open();
    Show(*form);
    // After start-up a folder takes the settings file's place, so writing the settings at close
    // fails.
    std::filesystem::remove(SettingsPath().toStdString());
    std::filesystem::create_directories(SettingsPath().toStdString());  // a folder in the file's place
    QString text;
    // The message box is queued after the two quit answers and is expected to report the failed
    // write.
    script_.Then<TYesNoDlg>(Answer(true)).Then<TSaveGameDlg>(Cancel()).Then<QMessageBox>(Note(&text));
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(text.contains("The settings could not be saved")) << text.toStdString();
}

}  // namespace
}  // namespace quendle
