/*
 * ShowLevelDigits puts the ones and tens of the level number in two labels and all higher digits
 * in the hundreds label, so 12345 shows "123", "4", "5". The hundreds label has to fit its text
 * within its width, whatever the number.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include "flat_pictures.h"
#include "ui/dialog_pictures.h"
#include "ui/tool_bar.h"

namespace quendle {
namespace {

TEST(ToolBarDigits, EveryDigitOfTheLevelNumberShowsWhole) {
    test::InstallFlatPictures();
    DialogPictures pictures;
    ToolBar bar(pictures);
    const struct {
        int level;
        const char* hundreds;
        const char* tens;
        const char* ones;
    } cases[] = {{7, "0", "0", "7"}, {345, "3", "4", "5"}, {12345, "123", "4", "5"}, {999999, "9999", "9", "9"}};
    for (const auto& c : cases) {
        bar.ShowLevelDigits(c.level);
        EXPECT_EQ(bar.LevelLabel100->text(), c.hundreds) << c.level;
        EXPECT_EQ(bar.LevelLabel10->text(), c.tens) << c.level;
        EXPECT_EQ(bar.LevelLabel1->text(), c.ones) << c.level;
        const QLabel& box = *bar.LevelLabel100;
        // The rendered width of the hundreds text must not exceed the label's width, so long
        // numbers cannot be cut off.
        EXPECT_LE(QFontMetrics(box.font()).horizontalAdvance(box.text()), box.width()) << c.level;
    }
    bar.ShowLevelDigits(5);  // back to a small number: the full-size digit again
    // After a one-digit number the hundreds label holds "0" again and must use the same pixel size
    // as the tens label.
    EXPECT_EQ(bar.LevelLabel100->font().pixelSize(), bar.LevelLabel10->font().pixelSize());
}

}  // namespace
}  // namespace quendle
