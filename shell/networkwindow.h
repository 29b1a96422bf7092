#pragma once
// The Network window joined to the main window: what its buttons ask of the
// game, the fields it remembers in the settings, and where it opens (beside
// the game, where the screen has room).

class TForm1;
class TNetworkForm;

void ConnectNetworkWindow(TNetworkForm& network, TForm1& form1);
