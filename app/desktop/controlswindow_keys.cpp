// The Controls window's keys and buttons: a cell clicked takes the next key
// or pad button, a key that another action uses is refused or swapped, and
// the keys and buttons held light their cells.

#include "app/desktop/controlswindow.h"

#include "app/desktop/gamepads.h"
#include "app/desktop/keymap.h"
#include "formats/keynames.h"
#include "playing/keyboard.h"

#include <QKeyEvent>

namespace {

QString Quoted(const QString& text)
{
    return QStringLiteral("\"%1\"").arg(text);
}

} // namespace

// The key half comes from held_keys, which event() keeps; the pad half is asked of the pads
// afresh. With no pads object the key alone decides.
bool TControlsWindow::Lit(std::int32_t player, TControlSlot action) const
{
    if (held_keys.count(controls.keys[player][action]))
        return true;
    return pads && pads->Holds(player, action);
}

bool TControlsWindow::event(QEvent* e)
{
    const QEvent::Type type = e->type();
    if (type == QEvent::ShortcutOverride) {
        e->accept();  // no shortcut takes a key a player is trying out
        return true;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QDialog::event(e);
    auto* key_event = static_cast<QKeyEvent*>(e);
    // A key held down sends repeats; dropping them keeps a capture from taking a key that was
    // already down.
    if (key_event->isAutoRepeat())
        return true;
    const std::int32_t key = VirtualKey(*key_event);
    if (type == QEvent::KeyRelease) {
        held_keys.erase(key);
        RefreshLights();
        return true;
    }
    if (key_event->key() == Qt::Key_Escape) {
        if (capturing)
            EndCapture();
        else
            reject();
        return true;
    }
    // A key pressed during a capture goes to TakeKey and isn't recorded as held, so it lights its
    // new cell only at the next press. A negative key is never recorded.
    if (capturing)
        TakeKey(key);
    else if (key >= 0)
        held_keys.insert(key);
    RefreshLights();
    return true;
}

void TControlsWindow::StartCapture(std::int32_t player, TControlSlot action)
{
    capturing = std::make_pair(player, action);
    // Whichever pad sends the input, it goes to the player being captured: the handler drops the
    // pad's own player number.
    if (pads)
        pads->capture = [this](std::int32_t, const TPadInput& input) { TakePadInput(input); };
    setFocus();
    Refresh();
}

void TControlsWindow::EndCapture()
{
    capturing.reset();
    if (pads)
        pads->capture = nullptr;
    Refresh();
}

void TControlsWindow::TakeKey(std::int32_t key)
{
    // Copied out, because EndCapture empties capturing while both values are still needed.
    // capturing must hold a value here.
    const auto [player, action] = *capturing;
    if (!UsableKey(key)) {
        EndCapture();
        report(tr("That key cannot be used in the game. Choose another one."));
        return;
    }
    for (std::int32_t i = 0; i < 4; ++i)
        for (std::int32_t a = 0; a < ACTION_COUNT; ++a) {
            // Only the cell being set is skipped, so pressing the key it already has doesn't count
            // as a clash with itself.
            const auto other = static_cast<TControlSlot>(a);
            if ((i == player && other == action) || controls.keys[i][a] != key)
                continue;
            EndCapture();
            const QString question = tr("%1 is already Player %2's %3 key. Swap the two keys?")
                                         .arg(Quoted(QString::fromStdString(KeyName(key))))
                                         .arg(i + 1)
                                         .arg(Quoted(ActionCaption(other)));
            if (ask_swap(question)) {
                // The other cell must get the old key before the second Bind overwrites it: with
                // 65 here and 70 there, the first call puts 65 there and the second puts 70 here.
                Bind(i, other, controls.keys[player][action]);
                Bind(player, action, key);
            }
            Refresh();
            return;
        }
    Bind(player, action, key);
    EndCapture();
}

void TControlsWindow::Bind(std::int32_t player, TControlSlot action, std::int32_t key)
{
    controls.keys[player][action] = static_cast<std::uint8_t>(key);
    from_defaults[player][action] = false;
}

void TControlsWindow::TakePadInput(const TPadInput& input)
{
    const auto [player, action] = *capturing;
    // One input serves one action of a player: it leaves the one it had.
    TPadBinding& binding = edited.pads.bindings[player];
    for (auto& inputs : binding)
        std::erase(inputs, input);
    // The action's former inputs all go: one that had two is left with just the new one.
    binding[action] = {input};
    EndCapture();
}
