#pragma once
// The Network window joined to the main window: what its buttons ask of the
// game, the fields it remembers in the settings, and where it opens (beside
// the game, where the screen has room).

class TMainWindow;
class TNetworkWindow;

void ConnectNetworkWindow(TNetworkWindow& network, TMainWindow& main_window);
