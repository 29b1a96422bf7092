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
    <name>TOptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Save options</source>
        <translation>Speichern</translation>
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
