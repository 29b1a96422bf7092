/*
 * Builds the options dialog from four player blocks and carries values between them and the
 * caller's options. The constructor leaves the fields unfilled; ShowOptions and SetDiscNumbers do
 * that. Edits then stay in the controls, where each change of a name or colour rechecks the
 * warning, until Save passes them through TakeEdits into the options, then to the file, and last
 * hands the tick box to its callback.
 */
#include "app/desktop/optionswindow.h"

#include "app/desktop/withname.h"
#include "formats/options.h"
#include "view/colourvision.h"
#include "view/gamedraw.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <exception>
#include <optional>

namespace {

// Who sees two colours alike, with how common that vision is (men of
// European descent for the red-green ones; either sex for the blue-yellow),
// a whole sentence for each, so that every language words it its own way.
QString LookAlikeWords(const QString& one, const std::optional<QString>& other, TVision vision)
{
    // Without a second name the colour was compared with the arena's background, which the
    // sentences further down word.
    if (other) {
        switch (vision) {
        case TVision::NORMAL:
            // Leaves the switch for the sentence after it, which names no kind of vision.
            break;
        case TVision::PROTANOPIA:
            // Both names go into one arg() call, which fills the places in a single pass; with
            // chained calls, a player named "%2" would have the other name put inside it.
            return QCoreApplication::translate("TOptionsWindow", "%1 and %2 look alike to the red-blind (protanopia, about 1 man in 100).").arg(one, *other);
        case TVision::DEUTERANOPIA:
            return QCoreApplication::translate("TOptionsWindow", "%1 and %2 look alike to the green-blind (deuteranopia, about 1 man in 100).").arg(one, *other);
        case TVision::TRITANOPIA:
            return QCoreApplication::translate("TOptionsWindow", "%1 and %2 look alike to the blue-blind (tritanopia, about 1 person in 10,000).")
                .arg(one, *other);
        }
        return QCoreApplication::translate("TOptionsWindow", "%1 and %2 look alike.").arg(one, *other);
    }
    switch (vision) {
    case TVision::NORMAL:
        break;
    case TVision::PROTANOPIA:
        return QCoreApplication::translate("TOptionsWindow", "%1 looks like the arena to the red-blind (protanopia, about 1 man in 100).").arg(one);
    case TVision::DEUTERANOPIA:
        return QCoreApplication::translate("TOptionsWindow", "%1 looks like the arena to the green-blind (deuteranopia, about 1 man in 100).").arg(one);
    case TVision::TRITANOPIA:
        return QCoreApplication::translate("TOptionsWindow", "%1 looks like the arena to the blue-blind (tritanopia, about 1 person in 10,000).").arg(one);
    }
    return QCoreApplication::translate("TOptionsWindow", "%1 looks like the arena.").arg(one);
}

} // namespace

TOptionsWindow::TOptionsWindow(QWidget* parent, TPlayerOptions& edited) : QDialog(parent), options(edited)
{
    setWindowTitle(tr("Options"));
    move(678, 125);
    setFixedSize(400, 480);
    // Made first, the button comes first in the focus chain, before the
    // players' sliders and fields.
    save_button = WithName(new QPushButton(tr("Save options"), this), "save");
    save_button->setGeometry(296, 400, 97, 31);
    connect(save_button, &QPushButton::clicked, this, &TOptionsWindow::Save);
    report_error = [this](const QString& text) { QMessageBox::warning(this, tr("Options"), text); };
    colour_warning = WithName(new QLabel(this), "colour warning");
    colour_warning->setGeometry(10, 436, 383, 38);
    colour_warning->setWordWrap(true);
    colour_warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (std::int32_t i = 0; i < 4; ++i) {
        players[i] = std::make_unique<TPlayerBlock>(this, i);
        players[i]->OnEdited([this] { WarnOfLookAlikes(); });
    }
    // After the blocks in the focus chain.
    disc_numbers = WithName(new QCheckBox(tr("A number on each disc"), this), "disc numbers");
    disc_numbers->setGeometry(10, 404, 280, 22);
    // The first check waits until all four blocks exist, as WarnOfLookAlikes gives up at a missing
    // one.
    WarnOfLookAlikes();
    save_button->setFocus();
}

TOptionsWindow::~TOptionsWindow() = default;

void TOptionsWindow::ShowOptions()
{
    // A name that changes here already sets off WarnOfLookAlikes through the block's edit
    // callback, while the later blocks still show their old values.
    for (std::size_t i = 0; i < players.size(); ++i)
        players[i]->Show(options[i]);
}

void TOptionsWindow::SetDiscNumbers(bool on)
{
    disc_numbers->setChecked(on);
}

void TOptionsWindow::WarnOfLookAlikes()
{
    std::array<TColor, 4> colours{};
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (!players[i])
            return;  // still being made
        // Takes the colour the sliders show, not the one in options, so the warning follows edits
        // not yet saved.
        colours[i] = players[i]->Colour();
    }
    const std::vector<TLookAlike> alike = LookAlikes(colours, kArenaBackground);
    if (alike.empty()) {
        colour_warning->clear();
        return;
    }
    // Only the first pair is told; once the user has changed it, the next check brings up the next
    // one.
    const TLookAlike& first = alike.front();
    // Players are counted from 0 here: player 2 is the third block, called "Player 3" while its
    // name is empty.
    const auto name = [this](std::int32_t player) { return players[static_cast<std::size_t>(player)]->Name(); };
    colour_warning->setText(LookAlikeWords(
        name(first.one), first.other ? std::optional(name(*first.other)) : std::nullopt, first.vision));
}

QString TOptionsWindow::TakeEdits()
{
    // The blocks read into a copy. If the third one has a bad number, the first two have already
    // changed the copy, but options is untouched. The assignment after the loop writes through the
    // reference, into the caller's object.
    TPlayerOptions taken = options;
    for (std::size_t i = 0; i < players.size(); ++i)
        if (const QString problem = players[i]->Read(taken[i]); !problem.isEmpty())
            return problem;
    options = taken;
    return {};
}

void TOptionsWindow::Save()
{
    const QString problem = TakeEdits();
    if (!problem.isEmpty()) {
        report_error(problem);
        return;
    }
    try {
        // The options already hold the edits by now, so a failed write leaves them changed in
        // memory and the window open.
        SaveOptions(options);
    } catch (const std::exception& e) {
        report_error(QString::fromUtf8(e.what()));
        return;
    }
    // Reached only once the options' file is written; the callback may be left unset, and then the
    // box has no effect.
    if (on_disc_numbers)
        if (const QString problem = on_disc_numbers(disc_numbers->isChecked()); !problem.isEmpty())
            report_error(problem);
    accept();
}
