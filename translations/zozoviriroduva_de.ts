<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TControlsWindow</name>
    <message>
        <source>Accelerate</source>
        <translation>Gas geben</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Links drehen</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Rechts drehen</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Change weapon</source>
        <translation>Waffe wechseln</translation>
    </message>
    <message>
        <source>Computer, Easy</source>
        <translation>Computer, leicht</translation>
    </message>
    <message>
        <source>Computer, Normal</source>
        <translation>Computer, mittel</translation>
    </message>
    <message>
        <source>Computer, Hard</source>
        <translation>Computer, schwer</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Played by</source>
        <translation>Gespielt von</translation>
    </message>
    <message>
        <source>Keys and pad</source>
        <translation>Tasten und Pad</translation>
    </message>
    <message>
        <source>Click a cell, then press a key or a gamepad button; Escape cancels. Keys and buttons held down light up: try out which keys your keyboard carries together.</source>
        <translation>Ein Feld anklicken, dann eine Taste oder einen Gamepad-Knopf drücken; Esc bricht ab. Gedrückte Tasten und Knöpfe leuchten auf: So lässt sich ausprobieren, welche Tasten die Tastatur gleichzeitig erkennt.</translation>
    </message>
    <message>
        <source>Pause when another program takes the keyboard</source>
        <translation>Pause, wenn ein anderes Programm die Tastatur übernimmt</translation>
    </message>
    <message>
        <source>Match: the first to</source>
        <translation>Match: Wer zuerst</translation>
    </message>
    <message>
        <source>(no match)</source>
        <translation>(kein Match)</translation>
    </message>
    <message>
        <source>wins takes the match</source>
        <translation>Siege hat, gewinnt das Match</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Mute (M)</source>
        <translation>Stumm (M)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>(when the game starts again)</source>
        <translation>(beim nächsten Start des Spiels)</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Player %1
%2</source>
        <translation>Spieler %1
%2</translation>
    </message>
    <message>
        <source>Press a key
or a button</source>
        <translation>Taste oder
Knopf drücken</translation>
    </message>
    <message>
        <source>No key</source>
        <translation>Keine Taste</translation>
    </message>
    <message>
        <source>No pad</source>
        <translation>Kein Pad</translation>
    </message>
    <message>
        <source>The cells in blue hold the default keys: controls.txt does not give them. Save writes them into it.</source>
        <translation>Die blauen Felder zeigen die Standardtasten: controls.txt nennt sie nicht. „Speichern“ schreibt sie hinein.</translation>
    </message>
    <message>
        <source>An action with &quot;No key&quot; needs a key before Save.</source>
        <translation>Eine Aktion mit „Keine Taste“ braucht vor dem Speichern eine Taste.</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Pause: no key (players use P and Pause)</source>
        <translation>Pause: keine Taste (die Spieler belegen P und Pause)</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation>Pause: %1</translation>
    </message>
    <message>
        <source>That key cannot be used in the game. Choose another one.</source>
        <translation>Diese Taste kann im Spiel nicht verwendet werden. Bitte eine andere wählen.</translation>
    </message>
    <message>
        <source>%1 is already Player %2&apos;s %3 key. Swap the two keys?</source>
        <translation>%1 ist schon die Taste „%3“ von Spieler %2. Die beiden Tasten tauschen?</translation>
    </message>
</context>
<context>
    <name>TEndMessage</name>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Nobody won: the last players fell together.</source>
        <translation>Niemand hat gewonnen: Die letzten Spieler sind zusammen gefallen.</translation>
    </message>
    <message numerus="yes">
        <source>%1 wins the match, the first to %n wins! A new match begins.</source>
        <translation>
            <numerusform>%1 gewinnt das Match, als Erster mit %n Sieg! Ein neues Match beginnt.</numerusform>
            <numerusform>%1 gewinnt das Match, als Erster mit %n Siegen! Ein neues Match beginnt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wins: %1 (first to %2).</source>
        <translation>Siege: %1 (wer zuerst %2 hat, gewinnt).</translation>
    </message>
    <message>
        <source>More information about the program can be found at 
%1</source>
        <translation>Mehr über das Programm steht unter 
%1</translation>
    </message>
    <message>
        <source>And the winner is: 
%1
Congratulations!</source>
        <translation>Und der Sieger ist: 
%1
Herzlichen Glückwunsch!</translation>
    </message>
</context>
<context>
    <name>THostingHint</name>
    <message>
        <source>Asking your router to open port %1...</source>
        <translation>Bitte den Router, Port %1 zu öffnen …</translation>
    </message>
    <message>
        <source>Your router opened port %1: friends can join %2</source>
        <translation>Der Router hat Port %1 geöffnet: Freunde können %2 beitreten</translation>
    </message>
    <message>
        <source>No router answered UPnP or NAT-PMP</source>
        <translation>Kein Router hat auf UPnP oder NAT-PMP geantwortet</translation>
    </message>
    <message>
        <source>Your router did not open port %1: %2</source>
        <translation>Der Router hat Port %1 nicht geöffnet: %2</translation>
    </message>
    <message>
        <source>this machine&apos;s address</source>
        <translation>die Adresse dieses Rechners</translation>
    </message>
    <message>
        <source>At home, friends join at %1, port %2.</source>
        <translation>Zu Hause treten Freunde bei %1, Port %2 bei.</translation>
    </message>
    <message>
        <source>Friends join at %1, port %2. Players outside your home need UDP port %2 forwarded to this machine on your router.</source>
        <translation>Freunde treten bei %1, Port %2 bei. Für Spieler außerhalb des eigenen Zuhauses muss der Router UDP-Port %2 an diesen Rechner weiterleiten.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Hosting on port %1</source>
        <translation>Eröffnet auf Port %1</translation>
    </message>
    <message>
        <source>Joining %1:%2</source>
        <translation>Trete %1:%2 bei</translation>
    </message>
    <message>
        <source>Joining %1 through %2</source>
        <translation>Trete %1 über %2 bei</translation>
    </message>
    <message>
        <source>Start begins the next game</source>
        <translation>Start beginnt das nächste Spiel</translation>
    </message>
</context>
<context>
    <name>TMessageWindow</name>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TNetworkWindow</name>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Ein Spiel eröffnen</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Eröffnen</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Einem Spiel beitreten</translation>
    </message>
    <message>
        <source>the host&apos;s address</source>
        <translation>Adresse des Gastgebers</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>such as K7QF-MXRD</source>
        <translation>etwa K7QF-MXRD</translation>
    </message>
    <message>
        <source>Join by code</source>
        <translation>Mit Code beitreten</translation>
    </message>
    <message>
        <source>Invite code:</source>
        <translation>Einladungscode:</translation>
    </message>
    <message>
        <source>Ticks of 10 ms before this machine&apos;s own input plays: more makes fewer corrections of the other players, less answers sooner.</source>
        <translation>Takte zu 10 ms, bis die eigene Eingabe dieses Rechners wirkt: mehr bedeutet weniger Korrekturen bei den anderen Spielern, weniger eine schnellere Reaktion.</translation>
    </message>
    <message>
        <source>Lockstep: wait for the host&apos;s every tick</source>
        <translation>Gleichschritt: auf jeden Takt des Gastgebers warten</translation>
    </message>
    <message>
        <source>For a machine too slow to play ticks again: every key waits for the round trip to the host.</source>
        <translation>Für einen Rechner, der zu langsam ist, um Takte erneut zu spielen: Jede Taste wartet auf den Weg zum Gastgeber und zurück.</translation>
    </message>
    <message>
        <source>none: friends join by address</source>
        <translation>keiner: Freunde treten per Adresse bei</translation>
    </message>
    <message>
        <source>Players at this machine:</source>
        <translation>Spieler an diesem Rechner:</translation>
    </message>
    <message>
        <source>Password (to host or join):</source>
        <translation>Passwort (zum Eröffnen oder Beitreten):</translation>
    </message>
    <message>
        <source>Input delay:</source>
        <translation>Eingabeverzögerung:</translation>
    </message>
    <message>
        <source>Rendezvous:</source>
        <translation>Rendezvous:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Round trip</source>
        <translation>Antwortzeit</translation>
    </message>
    <message>
        <source>Seat 1</source>
        <translation>Platz 1</translation>
    </message>
    <message>
        <source>Seat 2</source>
        <translation>Platz 2</translation>
    </message>
    <message>
        <source>Seat 3</source>
        <translation>Platz 3</translation>
    </message>
    <message>
        <source>Seat 4</source>
        <translation>Platz 4</translation>
    </message>
    <message>
        <source>Start the game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Type the host&apos;s address first.</source>
        <translation>Bitte zuerst die Adresse des Gastgebers eingeben.</translation>
    </message>
    <message>
        <source>Type the invite code first.</source>
        <translation>Bitte zuerst den Einladungscode eingeben.</translation>
    </message>
    <message>
        <source>Type the rendezvous that gave the code first (its HOST:PORT).</source>
        <translation>Bitte zuerst das Rendezvous eingeben, das den Code vergeben hat (als HOST:PORT).</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>dieser Rechner</translation>
    </message>
    <message>
        <source>machine %1</source>
        <translation>Rechner %1</translation>
    </message>
    <message>
        <source>
Asking the rendezvous %1 for an invite code...</source>
        <translation>
Frage das Rendezvous %1 nach einem Einladungscode …</translation>
    </message>
    <message>
        <source>
Invite code: %1 (friends type it under Join a game, with the rendezvous %2)</source>
        <translation>
Einladungscode: %1 (Freunde geben ihn unter „Einem Spiel beitreten“ ein, mit dem Rendezvous %2)</translation>
    </message>
    <message>
        <source>
The rendezvous %1 gave no invite code: %2</source>
        <translation>
Das Rendezvous %1 hat keinen Einladungscode vergeben: %2</translation>
    </message>
    <message>
        <source>(the computer, at the start)</source>
        <translation>(der Computer, ab dem Start)</translation>
    </message>
    <message>
        <source>Host a game for friends, or join one.</source>
        <translation>Ein Spiel für Freunde eröffnen oder einem beitreten.</translation>
    </message>
    <message>
        <source>Connecting to %1... (%2 s, at most %3)</source>
        <translation>Verbinde mit %1 … (%2 s, höchstens %3)</translation>
    </message>
    <message>
        <source>In the lobby. The host starts the game; empty seats get computer players.</source>
        <translation>In der Lobby. Der Gastgeber startet das Spiel; freie Plätze übernimmt der Computer.</translation>
    </message>
    <message>
        <source>In the lobby, watching.</source>
        <translation>In der Lobby, als Zuschauer.</translation>
    </message>
    <message>
        <source>In the lobby, watching: every seat is taken.</source>
        <translation>In der Lobby, als Zuschauer: Alle Plätze sind besetzt.</translation>
    </message>
    <message>
        <source>Playing.</source>
        <translation>Im Spiel.</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatisch</translation>
    </message>
    <message numerus="yes">
        <source>%n tick(s)</source>
        <translation>
            <numerusform>%n Takt</numerusform>
            <numerusform>%n Takte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TOptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Save options</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>A number on each disc</source>
        <translation>Eine Nummer auf jeder Scheibe</translation>
    </message>
    <message>
        <source>%1 and %2 look alike to the red-blind (protanopia, about 1 man in 100).</source>
        <translation>%1 und %2 sehen für Rotblinde gleich aus (Protanopie, etwa 1 von 100 Männern).</translation>
    </message>
    <message>
        <source>%1 and %2 look alike to the green-blind (deuteranopia, about 1 man in 100).</source>
        <translation>%1 und %2 sehen für Grünblinde gleich aus (Deuteranopie, etwa 1 von 100 Männern).</translation>
    </message>
    <message>
        <source>%1 and %2 look alike to the blue-blind (tritanopia, about 1 person in 10,000).</source>
        <translation>%1 und %2 sehen für Blaublinde gleich aus (Tritanopie, etwa 1 von 10.000 Menschen).</translation>
    </message>
    <message>
        <source>%1 and %2 look alike.</source>
        <translation>%1 und %2 sehen gleich aus.</translation>
    </message>
    <message>
        <source>%1 looks like the arena to the red-blind (protanopia, about 1 man in 100).</source>
        <translation>%1 sieht für Rotblinde aus wie die Arena (Protanopie, etwa 1 von 100 Männern).</translation>
    </message>
    <message>
        <source>%1 looks like the arena to the green-blind (deuteranopia, about 1 man in 100).</source>
        <translation>%1 sieht für Grünblinde aus wie die Arena (Deuteranopie, etwa 1 von 100 Männern).</translation>
    </message>
    <message>
        <source>%1 looks like the arena to the blue-blind (tritanopia, about 1 person in 10,000).</source>
        <translation>%1 sieht für Blaublinde aus wie die Arena (Tritanopie, etwa 1 von 10.000 Menschen).</translation>
    </message>
    <message>
        <source>%1 looks like the arena.</source>
        <translation>%1 sieht aus wie die Arena.</translation>
    </message>
</context>
<context>
    <name>TPlayerBlock</name>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Wendigkeit</translation>
    </message>
    <message>
        <source>is too large for a whole number</source>
        <translation>ist zu groß für eine ganze Zahl</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>Player %1, &quot;%2&quot;: &quot;%3&quot; %4.</source>
        <translation>Spieler %1, „%2“: „%3“ %4.</translation>
    </message>
</context>
<context>
    <name>TReplaysWindow</name>
    <message>
        <source>(incomplete)</source>
        <translation>(unvollständig)</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Niemand</translation>
    </message>
    <message>
        <source>(stopped)</source>
        <translation>(abgebrochen)</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Sieger</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Datei öffnen …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Every game is recorded; the newest 200 stay (at most 100 MB), and a kept one always. Drop a replay file here to watch it.</source>
        <translation>Jedes Spiel wird aufgenommen; die neuesten 200 bleiben (höchstens 100 MB), behaltene immer. Eine Aufnahme hierher ziehen, um sie anzusehen.</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>behalten</translation>
    </message>
    <message>
        <source>Don&apos;t keep</source>
        <translation>Nicht behalten</translation>
    </message>
    <message>
        <source>Delete the replay %1?</source>
        <translation>Die Aufnahme %1 löschen?</translation>
    </message>
    <message>
        <source>%1: it cannot be deleted: %2</source>
        <translation>%1 kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Open a replay</source>
        <translation>Aufnahme öffnen</translation>
    </message>
    <message>
        <source>Replays (*.replay);;All files (*)</source>
        <translation>Aufnahmen (*.replay);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>TWatchBar</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>-5 s</source>
        <translation>−5 s</translation>
    </message>
    <message>
        <source>+5 s</source>
        <translation>+5 s</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Going to %1: %2 %</source>
        <translation>Springe zu %1: %2 %</translation>
    </message>
    <message>
        <source>%1: differs here</source>
        <translation>%1: weicht hier ab</translation>
    </message>
    <message>
        <source>%1: incomplete</source>
        <translation>%1: unvollständig</translation>
    </message>
    <message>
        <source>%1: %2 won</source>
        <translation>%1: %2 hat gewonnen</translation>
    </message>
</context>
</TS>
