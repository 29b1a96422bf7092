/*
 * Builds the Controls window and keeps the players' edits in its own copies, controls for the keys
 * and edited for the settings, until Save. Load has to run each time before the window is shown,
 * since it fills both copies and starts the timer that lights the cells, which hiding stops. The
 * boxes and sliders write into edited through their signals, while the key cells are redrawn from
 * both copies by Refresh. Save writes the controls file first, then hands settings and keys to
 * on_saved, and closes the window only when that names no problem.
 */
#include "app/desktop/controlswindow.h"

#include "formats/textfile.h"
#include "game/world.h"
#include "app/desktop/gamepads.h"
#include "app/desktop/languages.h"
#include "playing/keyboard.h"
#include "formats/keynames.h"
#include "formats/options.h"
#include "app/desktop/withname.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <filesystem>

namespace {

constexpr int kCellWidth = 128;
constexpr int kCellHeight = 62;
const char* const kLitStyle = "background-color: rgb(150, 230, 150);";
const char* const kCaptureStyle = "background-color: rgb(250, 230, 140);";
// A key the file did not give; combines with the two above.
const char* const kDefaultStyle = "color: rgb(20, 70, 210); font-style: italic;";

// Puts each input on a line of its own, to stand below the key's line in a cell.
QString PadText(const std::vector<TPadInput>& inputs)
{
    QStringList names;
    for (const TPadInput& input : inputs)
        names << QString::fromStdString(PadInputName(input));
    return names.join(QLatin1Char('\n'));
}

// A control of a player's row by what it is: "player 2 turn left".
QString RowName(std::int32_t player, const std::string& what)
{
    return QStringLiteral("player %1 %2").arg(player + 1).arg(QString::fromStdString(what).toLower());
}

} // namespace

// With no default case, a compiler that checks switches over enums can point out an action that
// has no caption. The empty text is for a value outside the enum.
QString TControlsWindow::ActionCaption(TControlSlot action)
{
    switch (action) {
    case CONTROL_ACCELERATE:
        return tr("Accelerate");
    case CONTROL_LEFT:
        return tr("Turn left");
    case CONTROL_RIGHT:
        return tr("Turn right");
    case CONTROL_FIRE:
        return tr("Fire");
    case CONTROL_WEAPON:
        return tr("Change weapon");
    }
    return {};
}

QString TControlsWindow::SeatCaption(TBotLevel level)
{
    switch (level) {
    case TBotLevel::EASY:
        return tr("Computer, Easy");
    case TBotLevel::NORMAL:
        return tr("Computer, Normal");
    case TBotLevel::HARD:
        return tr("Computer, Hard");
    }
    return {};
}

// Builds the widgets only: the cells and player labels have no text until Load calls Refresh. The
// widgets belong to the dialog, but the gamepads do not, and they must outlive it because the
// destructor still reaches into them.
TControlsWindow::TControlsWindow(QWidget* parent, TGamepads* gamepads) : QDialog(parent), pads(gamepads)
{
    setWindowTitle(tr("Controls"));
    // The window takes every key itself: no button may move the focus or be
    // pressed by a key that a player is trying out.
    setFocusPolicy(Qt::StrongFocus);
    report = [this](const QString& text) { QMessageBox::warning(this, tr("Controls"), text); };
    // No is the default button, so pressing Enter at the question swaps nothing.
    ask_swap = [this](const QString& text) {
        return QMessageBox::question(this, tr("Controls"), text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };

    // Row 0 holds the headings and column 0 the players, so player i sits in row i + 1 and action
    // a in column a + 1; the pad and seat columns follow the actions.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    for (std::int32_t a = 0; a < ACTION_COUNT; ++a) {
        const auto action = static_cast<TControlSlot>(a);
        const QString name = QString::fromStdString(ActionName(action)).toLower();
        auto* heading = WithName(new QLabel(ActionCaption(action), this), name + QStringLiteral(" heading"));
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, a + 1);
    }
    grid->addWidget(WithName(new QLabel(tr("Gamepad"), this), "gamepad heading"), 0, ACTION_COUNT + 1,
                    Qt::AlignCenter);
    grid->addWidget(WithName(new QLabel(tr("Played by"), this), "played by heading"), 0,
                    ACTION_COUNT + 2, Qt::AlignCenter);
    for (std::int32_t i = 0; i < 4; ++i) {
        player_labels[i] = WithName(new QLabel(this), QStringLiteral("player %1").arg(i + 1));
        grid->addWidget(player_labels[i], i + 1, 0);
        for (std::int32_t a = 0; a < ACTION_COUNT; ++a) {
            const auto action = static_cast<TControlSlot>(a);
            auto* cell = WithName(new QPushButton(this), RowName(i, ActionName(action)));
            cell->setFocusPolicy(Qt::NoFocus);
            cell->setFixedSize(kCellWidth, kCellHeight);
            // The player and action are captured by value, because the click comes long after
            // these loop variables are gone.
            connect(cell, &QPushButton::clicked, this, [this, i, action] { StartCapture(i, action); });
            cells[i][a] = cell;
            grid->addWidget(cell, i + 1, a + 1);
        }
        pad_labels[i] = WithName(new QLabel(this), RowName(i, "pad"));
        pad_labels[i]->setFixedWidth(kCellWidth);
        pad_labels[i]->setWordWrap(true);
        grid->addWidget(pad_labels[i], i + 1, ACTION_COUNT + 1);
        played_by[i] = WithName(new QComboBox(this), RowName(i, "played by"));
        played_by[i]->setFocusPolicy(Qt::NoFocus);
        played_by[i]->addItem(tr("Keys and pad"));
        // The items must stand in the order of the enum's values, counted from 0: the handler
        // below takes 1 from the index and Load adds it back. Item 2 thus stores the level whose
        // value is 1, and item 0 is a person.
        for (const TBotLevel level : {TBotLevel::EASY, TBotLevel::NORMAL, TBotLevel::HARD})
            played_by[i]->addItem(SeatCaption(level));
        // An index of -1, Qt's sign for no selection, also counts as a person.
        connect(played_by[i], &QComboBox::currentIndexChanged, this, [this, i](int index) {
            edited.seats[i] = index <= 0 ? std::nullopt : std::optional(static_cast<TBotLevel>(index - 1));
        });
        grid->addWidget(played_by[i], i + 1, ACTION_COUNT + 2);
    }

    keys_note = WithName(new QLabel(this), "keys note");
    keys_note->setWordWrap(true);
    keys_note->setStyleSheet(QString::fromLatin1(kDefaultStyle));

    auto* help = WithName(new QLabel(tr("Click a cell, then press a key or a gamepad button; Escape "
                                        "cancels. Keys and buttons held down light up: try out which "
                                        "keys your keyboard carries together."),
                                     this),
                          "help");
    help->setWordWrap(true);
    pause_label = WithName(new QLabel(this), "pause keys");
    pause_on_focus_loss = WithName(new QCheckBox(tr("Pause when another program takes the keyboard"), this),
                                   "pause on focus loss");
    pause_on_focus_loss->setFocusPolicy(Qt::NoFocus);
    connect(pause_on_focus_loss, &QCheckBox::toggled, this, [this](bool on) { edited.pause_on_focus_loss = on; });

    auto* match = new QHBoxLayout;
    match->addWidget(WithName(new QLabel(tr("Match: the first to"), this), "first to caption"));
    first_to = WithName(new QSpinBox(this), "first to");
    first_to->setRange(0, MATCH_LONGEST);
    // Qt shows this text in place of the range's lowest value, here 0, so a first_to of 0 reads as
    // no match.
    first_to->setSpecialValueText(tr("(no match)"));
    first_to->setFocusPolicy(Qt::NoFocus);
    connect(first_to, &QSpinBox::valueChanged, this, [this](int n) { edited.first_to = n; });
    match->addWidget(first_to);
    match->addWidget(WithName(new QLabel(tr("wins takes the match"), this), "wins caption"));
    match->addStretch();

    auto* sound = new QHBoxLayout;
    sound->addWidget(WithName(new QLabel(tr("Sound volume"), this), "volume caption"));
    volume = WithName(new QSlider(Qt::Horizontal, this), "volume");
    volume->setRange(0, 100);
    volume->setFixedWidth(200);
    volume->setFocusPolicy(Qt::NoFocus);
    connect(volume, &QSlider::valueChanged, this, [this](int v) { edited.volume = v; });
    sound->addWidget(volume);
    mute = WithName(new QCheckBox(tr("Mute (M)"), this), "mute");
    mute->setFocusPolicy(Qt::NoFocus);
    connect(mute, &QCheckBox::toggled, this, [this](bool on) { edited.muted = on; });
    sound->addWidget(mute);
    sound->addStretch();

    auto* speech = new QHBoxLayout;
    speech->addWidget(WithName(new QLabel(tr("Language:"), this), "language caption"));
    language = WithName(new QComboBox(this), "language");
    language->setFocusPolicy(Qt::NoFocus);
    language->addItem(tr("As the desktop"), QString());
    for (const TShippedLanguage& shipped : ShippedLanguages())
        language->addItem(QString::fromUtf8(shipped.name), QString::fromLatin1(shipped.code));
    // What goes into edited is the item's data, the language's code, not the name on show.
    // Connecting after the items are added matters: adding the first one moves the index from -1
    // to 0, which would already run the handler.
    connect(language, &QComboBox::currentIndexChanged, this,
            [this](int index) { edited.language = language->itemData(index).toString().toStdString(); });
    speech->addWidget(language);
    speech->addWidget(WithName(new QLabel(tr("(when the game starts again)"), this), "language note"));
    speech->addStretch();

    defaults = WithName(new QPushButton(tr("Defaults"), this), "defaults");
    save = WithName(new QPushButton(tr("Save"), this), "save");
    close_button = WithName(new QPushButton(tr("Close"), this), "close");
    for (QPushButton* b : {defaults, save, close_button}) {
        b->setFocusPolicy(Qt::NoFocus);
        // Push buttons in a dialog are auto-default, which lets Enter press one, and Enter may be
        // a key that a player is trying out.
        b->setAutoDefault(false);
    }
    connect(defaults, &QPushButton::clicked, this, &TControlsWindow::RestoreDefaults);
    connect(save, &QPushButton::clicked, this, &TControlsWindow::Save);
    // Rejecting only hides the window. The edits stay in the copies, unwritten, until the next
    // Load replaces them.
    connect(close_button, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaults);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close_button);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(keys_note);
    layout->addWidget(help);
    layout->addWidget(pause_label);
    layout->addWidget(pause_on_focus_loss);
    layout->addLayout(match);
    layout->addLayout(sound);
    layout->addLayout(speech);
    layout->addLayout(buttons);

    lights = WithName(new QTimer(this), "lights timer");
    // In milliseconds, so held keys are looked at about 33 times a second. The timer waits for
    // Load to start it.
    lights->setInterval(30);
    connect(lights, &QTimer::timeout, this, &TControlsWindow::RefreshLights);
}

// The gamepads live on after the window, so their capture is cleared to leave nothing there that
// could call back into it.
TControlsWindow::~TControlsWindow()
{
    if (pads)
        pads->capture = nullptr;
}

// Starts afresh from the file and the given settings, dropping whatever edits the last opening
// left behind. The widgets' signals fire as they are set here and write the same settings into
// edited.
void TControlsWindow::Load(const TSettings& settings, const TPlayerOptions& players)
{
    names = players;
    EndCapture();
    // A key released while the window was closed would otherwise still count as held and light its
    // cell.
    held_keys.clear();
    // Start reports what is wrong with the file; here the players see every
    // key it gives and set the others, and Save keeps the old file as a
    // backup.
    TControlsReading reading = ReadControlsFile();
    // An error with no file present does not count, as there is nothing to back up. The path is
    // relative, so the file is the one in the working directory.
    file_was_bad = !reading.error.empty() && std::filesystem::exists("controls.txt");
    controls = std::move(reading.controls);
    // Needs the file's keys in place already: it fills their gaps and returns which cells it
    // filled.
    from_defaults = FillFromDefaults(controls.keys);
    edited = settings;
    pause_on_focus_loss->setChecked(settings.pause_on_focus_loss);
    first_to->setValue(settings.first_to);
    volume->setValue(settings.volume);
    mute->setChecked(settings.muted);
    // A code that is not in the list gives -1, which max turns into item 0, the desktop's
    // language.
    language->setCurrentIndex(std::max(0, language->findData(QString::fromStdString(settings.language))));
    for (std::int32_t i = 0; i < 4; ++i)
        played_by[i]->setCurrentIndex(settings.seats[i] ? static_cast<int>(*settings.seats[i]) + 1 : 0);
    Refresh();
    lights->start();
}

// Save's accept and Close's reject both hide the dialog and so pass through here, which keeps a
// capture or the timer from running on behind a closed window.
void TControlsWindow::hideEvent(QHideEvent* e)
{
    EndCapture();
    lights->stop();
    QDialog::hideEvent(e);
}

// Touches only the keys and the pad buttons: remarks, seats, match length, volume and language
// stay as edited. Nothing reaches the disk before Save.
void TControlsWindow::RestoreDefaults()
{
    EndCapture();
    controls.keys = DefaultControls().keys;
    from_defaults = {};  // the players chose them
    for (TPadBinding& binding : edited.pads.bindings)
        binding = DefaultPadBinding();
    Refresh();
}

// Checks, writes, then tells the owner, in that order. Each failure is reported and leaves the
// window open with its edits. When on_saved is the step that names a problem, the controls file
// has already been written.
void TControlsWindow::Save()
{
    EndCapture();
    if (const std::string unbound = UnboundActions(controls.keys); !unbound.empty()) {
        report(QString::fromStdString(unbound));
        return;
    }
    try {
        // A file that could not be read may still hold a player's work.
        if (file_was_bad)
            std::filesystem::copy_file("controls.txt", "controls.txt.bak",
                                       std::filesystem::copy_options::overwrite_existing);
        // Comes after the backup, since it replaces the file. If the copy throws, this line is
        // skipped and the old file stays as it was.
        SaveControls(controls);
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
        return;
    }
    // The file on disk is now the window's own. Without this, a second Save after a problem from
    // on_saved would copy it over the backup of the player's old file.
    file_was_bad = false;
    from_defaults = {};  // in the file now
    // Runs before on_saved, so that the default marks and their note are gone even if a problem
    // keeps the window open.
    Refresh();
    const QString problem = on_saved ? on_saved(edited, controls.keys) : QString();
    if (!problem.isEmpty()) {
        report(problem);
        return;
    }
    accept();
}

void TControlsWindow::Refresh()
{
    for (std::int32_t i = 0; i < 4; ++i) {
        const std::string& name = names[static_cast<std::size_t>(i)].name;
        // The name goes in last, so a name that itself contains %1 is not taken for a placeholder.
        player_labels[i]->setText(tr("Player %1\n%2").arg(i + 1).arg(QString::fromStdString(name)));
        for (std::int32_t a = 0; a < ACTION_COUNT; ++a) {
            const auto action = static_cast<TControlSlot>(a);
            QString text;
            const std::uint8_t key = controls.keys[i][a];
            if (capturing && capturing->first == i && capturing->second == action)
                text = tr("Press a key\nor a button");
            else
                text = (key == NO_KEY ? tr("No key") : QString::fromStdString(KeyLabel(key))) +
                       QStringLiteral("\n") + PadText(edited.pads.bindings[i][a]);
            cells[i][a]->setText(text);
        }
        // Without gamepads the name is empty, and the column then reads "No pad", just as for a
        // player whose pad has no name.
        const QString pad = pads ? QString::fromStdString(pads->PadName(i)) : QString();
        pad_labels[i]->setText(pad.isEmpty() ? tr("No pad") : pad);
    }
    bool any_default = false;
    for (const auto& row : from_defaults)
        for (const bool from_default : row)
            any_default |= from_default;
    QStringList note;
    if (any_default)
        note << tr("The cells in blue hold the default keys: controls.txt does not give them. "
                   "Save writes them into it.");
    if (!UnboundActions(controls.keys).empty())
        note << tr("An action with \"No key\" needs a key before Save.");
    keys_note->setText(note.join(QLatin1Char(' ')));
    // A hidden label takes no room in the layout, so the rows below move up when there is nothing
    // to say.
    keys_note->setVisible(!note.isEmpty());
    // The hint is dropped once an action uses M.
    mute->setText(KeyBound(KEY_M, controls.keys) ? tr("Mute") : tr("Mute (M)"));
    const std::string pause = PauseKeyNames(controls.keys);
    pause_label->setText(pause.empty() ? tr("Pause: no key (players use P and Pause)")
                                       : tr("Pause: %1").arg(QString::fromStdString(pause)));
    // The styles depend on the capture and the default marks too, so they are brought up to date
    // with the texts instead of at the next tick.
    RefreshLights();
}

// Runs on each tick of the timer and at the end of Refresh. A cell being captured shows the
// capture colour even while its key is held. The default style sets only the text, so it is added
// to either background: a held default key gives blue italics on green.
void TControlsWindow::RefreshLights()
{
    for (std::int32_t i = 0; i < 4; ++i)
        for (std::int32_t a = 0; a < ACTION_COUNT; ++a) {
            const auto action = static_cast<TControlSlot>(a);
            const bool capture = capturing && capturing->first == i && capturing->second == action;
            QString style = QString::fromLatin1(capture ? kCaptureStyle : Lit(i, action) ? kLitStyle : "");
            if (from_defaults[i][a])
                style += QString::fromLatin1(kDefaultStyle);
            // Setting a style sheet makes Qt work out the widget's style again even when the text
            // is the same, so at this rate only cells that changed are touched.
            if (cells[i][a]->styleSheet() != style)
                cells[i][a]->setStyleSheet(style);
        }
}
