#pragma once
// The Network window: host a game (on a port) or join one (an address and
// a port), each remembered in the settings, with how many of this
// machine's players take seats and how it plays (its input delay, or in
// lockstep); then the lobby: each seat's player in
// their colour, the machine that brought them and its round trip, the
// address to give friends and a word on forwarding the port, and Start
// and Leave. It is a window beside the game, which goes on meanwhile.

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimer;
class TNetPlay;

class TNetworkWindow : public QDialog {
    Q_OBJECT

public:
    explicit TNetworkWindow(QWidget* parent);

    // What the window asks of the game; each throws with the reason when
    // it cannot be done. The password is the one typed (not remembered):
    // what machines must give to join a hosted game, or what this one gives.
    std::function<void(std::uint16_t port, const std::string& password)> on_host;
    std::function<void(const std::string& host, std::uint16_t port, const std::string& password)> on_join;
    std::function<void(const std::string& code, const std::string& password)> on_join_code;
    std::function<void()> on_leave;
    // The network game now, if any.
    std::function<TNetPlay*()> session;
    // How the last network game ended, when it ended without an error.
    std::function<std::string()> farewell;
    // The remembered fields: read when shown, kept on Host and Join.
    struct TFields {
        std::int32_t host_port = 40123;
        std::string address;
        std::int32_t join_port = 40123;
        std::int32_t players = 1;
        std::optional<std::int32_t> input_delay;  // none: automatic
        bool lockstep = false;
        std::string rendezvous;  // HOST:PORT, or none
    };
    std::function<TFields()> load_fields;
    std::function<void(const TFields&)> keep_fields;

    void Host();
    void Join();
    void JoinByCode();
    void Start();
    void Leave();
    // Brings the lobby up to date with the game.
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TFields Fields() const;
    void Try(const std::function<void()>& act);
    // The lobby's seats, the status line and the hint, as the game is now.
    void ShowLobby(const class TNetClient* client);
    void ShowStatus(class TNetPlay* net);

    // Each found by its name, in quotes.
    QSpinBox* host_port;  // "host port"
    QLineEdit* address;   // "address"
    QSpinBox* join_port;  // "join port"
    QSpinBox* players;    // "players"
    QLineEdit* password;  // "password"
    QLineEdit* invite;      // "invite code"
    QPushButton* join_code;  // "join by code"
    QLineEdit* rendezvous;  // "rendezvous"
    QSpinBox* input_delay;  // "input delay": "automatic" below 0
    QCheckBox* lockstep;    // "lockstep"
    QPushButton* host;    // "host"
    QPushButton* join;    // "join"
    QTableWidget* lobby;  // "lobby"
    QLabel* status;       // "status"
    QLabel* hint;         // "hint": where friends join
    QPushButton* start;   // "start"
    QPushButton* leave;   // "leave"
    QTimer* refresh;      // "refresh timer": the lobby, five times a second
    QString problem;  // why the last Host or Join failed
    bool session_now = false;  // a network game is on: its fields stand
};
