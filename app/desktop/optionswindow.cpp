#include "app/desktop/optionswindow.h"

#include "app/desktop/withname.h"
#include "formats/options.h"

#include <QMessageBox>
#include <QPushButton>
#include <exception>

TOptionsWindow::TOptionsWindow(QWidget* parent, TPlayerOptions& edited) : QDialog(parent), options(edited)
{
    setWindowTitle(tr("Options"));
    move(678, 125);
    setFixedSize(400, 439);
    // Made first, the button comes first in the focus chain, before the
    // players' sliders and fields.
    save_button = WithName(new QPushButton(tr("Save options"), this), "save");
    save_button->setGeometry(296, 400, 97, 31);
    connect(save_button, &QPushButton::clicked, this, &TOptionsWindow::Save);
    report_error = [this](const QString& text) { QMessageBox::warning(this, tr("Options"), text); };
    for (std::int32_t i = 0; i < 4; ++i)
        players[i] = std::make_unique<TPlayerBlock>(this, i);
    save_button->setFocus();
}

TOptionsWindow::~TOptionsWindow() = default;

void TOptionsWindow::ShowOptions()
{
    for (std::size_t i = 0; i < players.size(); ++i)
        players[i]->Show(options[i]);
}

QString TOptionsWindow::TakeEdits()
{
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
        SaveOptions(options);
    } catch (const std::exception& e) {
        report_error(QString::fromUtf8(e.what()));
        return;
    }
    accept();
}
