// Which face a picture button shows, with its faces given by name: the rest
// face at rest, the active face under the mouse, the disabled face (or the
// rest face in grey) while disabled, and the rest face where a face is missing.

#include "ui/picture_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>

#include "ui/dialog_pictures.h"

namespace quendle {
namespace {

enum class State { Rest, Hovered, Disabled };

struct FaceCase {
    const char* what;
    bool active, disabled, named;  // which faces exist; whether the disabled one is asked for
    State state;
    QColor expected;
};

QImage Filled(QColor colour) {
    QImage image(QSize(50, 50), QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class ButtonFaces : public ::testing::TestWithParam<FaceCase> {};

TEST_P(ButtonFaces, ShowsTheFaceOfItsState) {
    const FaceCase& c = GetParam();
    DialogPictures pictures;
    pictures.Set("buttons/ok-1", Filled(Qt::green));
    if (c.active) pictures.Set("buttons/ok-2", Filled(Qt::yellow));
    if (c.disabled) pictures.Set("buttons/ok-disabled", Filled(Qt::red));

    PictureButton button;
    button.resize(50, 50);
    button.SetFaces(pictures, "buttons/ok", c.named);
    if (c.state == State::Hovered) {
        QEnterEvent enter(QPointF(25, 25), QPointF(25, 25), QPointF(25, 25));
        QApplication::sendEvent(&button, &enter);
    }
    button.setEnabled(c.state != State::Disabled);
    const QColor shown = button.grab().toImage().pixelColor(25, 25);
    EXPECT_EQ(shown.rgb(), c.expected.rgb()) << c.what;
    EXPECT_EQ(button.sizeHint(), QSize(50, 50));
}

// The rest face as Qt turns it grey.
const QColor kGreyGreen = Filled(Qt::green).convertToFormat(QImage::Format_Grayscale8).pixelColor(0, 0);

INSTANTIATE_TEST_SUITE_P(
    Named, ButtonFaces,
    ::testing::Values(FaceCase{"at rest", true, true, true, State::Rest, Qt::green},
                      FaceCase{"under the mouse", true, true, true, State::Hovered, Qt::yellow},
                      FaceCase{"no active face: the rest face", false, true, true, State::Hovered, Qt::green},
                      FaceCase{"disabled", true, true, true, State::Disabled, Qt::red},
                      FaceCase{"disabled face not asked for: grey", true, true, false, State::Disabled, kGreyGreen},
                      FaceCase{"disabled face missing: grey", true, false, true, State::Disabled, kGreyGreen}),
    [](const ::testing::TestParamInfo<FaceCase>& param) { return "Case" + std::to_string(param.index); });

TEST(ButtonFaces, FacesGivenAgainByPictureReplaceTheNamedOnes) {
    DialogPictures pictures;
    pictures.Set("buttons/ok-1", Filled(Qt::green));
    pictures.Set("buttons/ok-disabled", Filled(Qt::red));
    PictureButton button;
    button.resize(50, 50);
    button.SetFaces(pictures, "buttons/ok", true);
    button.SetFaces(Filled(Qt::blue), Filled(Qt::yellow), Filled(Qt::magenta));
    button.setEnabled(false);
    EXPECT_EQ(button.grab().toImage().pixelColor(25, 25).rgb(), QColor(Qt::magenta).rgb());
}

}  // namespace
}  // namespace quendle
