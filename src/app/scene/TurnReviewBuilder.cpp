#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "localisation/LanguageFontSize.h"
#include "platform/ui/ScrollList.h"
#include "session/PlayScreenManager.h"
#include "session/ReviewWordView.h"
#include "session/TurnReviewManager.h"

namespace game {

namespace {

using theme::At;

// One row: the word on the reading side, its mark in the answer's colour on the other; the
// whole row takes the tap.
ReviewWordView* MakeReviewRow(platform::Element& holder) {
    auto* row = holder.Add<platform::Button>("ReviewWord");
    row->preferredSize = 140;
    row->color = theme::kCard;
    row->outlineColor = theme::kCardLight;
    row->outlineWidth = 4;
    row->cornerRadius = 40;
    auto* view = row->AddBehaviour<ReviewWordView>();
    view->instanceButton = row;

    auto* word = theme::Text(*row, "Word", "", 60);
    word->SetAnchors({0, 0}, {0.66f, 1}, {36, 8}, {-10, -8});
    word->align = platform::HAlign::LEFT;
    word->wrap = false;
    word->minFontSize = 32;
    view->instanceWord = word;

    auto* pill = theme::Panel(*row, "Mark", theme::kCorrect, 50);
    pill->SetAnchors({0.66f, 0}, {1, 1}, {10, 20}, {-20, -20});
    auto* mark = theme::Text(*pill, "Text", "", 48);
    mark->SetAnchors({0, 0}, {1, 1}, {8, 0}, {-8, 0});
    mark->bold = true;
    mark->minFontSize = 28;
    view->instanceMarkPanel = pill;
    view->instanceMark = mark;
    return view;
}

}  // namespace

void BuildTurnReview(Scene& scene, platform::Element& panel) {
    auto* review = panel.AddBehaviour<TurnReviewManager>();

    auto* heading = theme::Text(panel, "Heading", "", 100, theme::kGold);
    At(heading, 540, 130, 1000, 160);
    heading->bold = true;
    review->instanceHeading = heading;
    auto* hint = theme::Sized(
        theme::Caption(panel, "Hint", "Tap a word to change its mark", 54, theme::kTextDim),
        {54, 62});
    At(hint, 540, 265, 1000, 110);
    hint->wrap = false;  // one line under the heading, smaller if it must
    hint->minFontSize = 36;

    auto* list = panel.Add<platform::ScrollList>("WordList");
    list->SetAnchors({0, 0}, {1, 0}, {60, 340}, {-60, 1440});
    list->content->spacing = 18;
    list->content->padding = 6;
    review->instanceWordViewHolder = list->content;
    review->templateReviewWordView = [](platform::Element& holder) {
        return MakeReviewRow(holder);
    };

    // The turn's totals as they stand: the score follows every flip.
    auto* totals = theme::Panel(panel, "Totals", theme::kCard, 48);
    totals->SetAnchors({0, 0}, {1, 0}, {60, 1480}, {-60, 1660});
    auto* scoreCaption = theme::Sized(
        theme::Caption(*totals, "ScoreCaption", "Score", 48, theme::kTextDim), {48, 60});
    scoreCaption->SetAnchors({0, 0}, {0.25f, 1}, {20, 0}, {0, 0});
    auto* score = theme::Text(*totals, "ScoreText", "", 90, theme::kGold);
    score->SetAnchors({0.25f, 0}, {0.45f, 1}, {0, 0}, {0, 0});
    score->bold = true;
    review->instanceScoreText = score;
    auto* timeCaption =
        theme::Sized(theme::Caption(*totals, "TimeCaption", "Time", 48, theme::kTextDim), {48, 60});
    timeCaption->SetAnchors({0.45f, 0}, {0.62f, 1}, {0, 0}, {0, 0});
    auto* time = theme::Text(*totals, "TimeText", "", 64);
    time->SetAnchors({0.62f, 0}, {1, 1}, {0, 0}, {-20, 0});
    review->instanceTimeText = time;

    auto* done = theme::CaptionButton(panel, "DoneButton", "Done", theme::kAccent, 80);
    At(done, 540, 1780, 760, 190);
    done->cornerRadius = 95;
    theme::ButtonLabel(*done)->AddBehaviour<LanguageFontSize>(80, 96);
    theme::PlayTap(*done);
    done->onClick.Add([review] { review->OnDoneButton(); });

    scene.turnReviewManager = review;
}

void WireTurnReview(Scene& scene) {
    scene.turnReviewManager->instancePlayScreenManager = scene.playScreenManager;
    scene.playScreenManager->instanceTurnReviewManager = scene.turnReviewManager;
}

}  // namespace game
