<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TControlsWindow</name>
    <message>
        <source>Accelerate</source>
        <translation>Accélérer</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Tirer</translation>
    </message>
    <message>
        <source>Change weapon</source>
        <translation>Changer d’arme</translation>
    </message>
    <message>
        <source>Computer, Easy</source>
        <translation>Ordinateur, facile</translation>
    </message>
    <message>
        <source>Computer, Normal</source>
        <translation>Ordinateur, moyen</translation>
    </message>
    <message>
        <source>Computer, Hard</source>
        <translation>Ordinateur, difficile</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Played by</source>
        <translation>Joué par</translation>
    </message>
    <message>
        <source>Keys and pad</source>
        <translation>Touches et manette</translation>
    </message>
    <message>
        <source>Click a cell, then press a key or a gamepad button; Escape cancels. Keys and buttons held down light up: try out which keys your keyboard carries together.</source>
        <translation>Cliquez sur une case, puis appuyez sur une touche ou un bouton de la manette ; Échap annule. Les touches et boutons enfoncés s’allument : essayez quelles touches votre clavier accepte ensemble.</translation>
    </message>
    <message>
        <source>Pause when another program takes the keyboard</source>
        <translation>Pause quand un autre programme prend le clavier</translation>
    </message>
    <message>
        <source>Match: the first to</source>
        <translation>Match : le premier à</translation>
    </message>
    <message>
        <source>(no match)</source>
        <translation>(pas de match)</translation>
    </message>
    <message>
        <source>wins takes the match</source>
        <translation>victoires gagne le match</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Volume du son</translation>
    </message>
    <message>
        <source>Mute (M)</source>
        <translation>Muet (M)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Comme le bureau</translation>
    </message>
    <message>
        <source>(when the game starts again)</source>
        <translation>(au prochain démarrage du jeu)</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Player %1
%2</source>
        <translation>Joueur %1
%2</translation>
    </message>
    <message>
        <source>Press a key
or a button</source>
        <translation>Appuyez sur une
touche ou un bouton</translation>
    </message>
    <message>
        <source>No key</source>
        <translation>Aucune touche</translation>
    </message>
    <message>
        <source>No pad</source>
        <translation>Aucune manette</translation>
    </message>
    <message>
        <source>The cells in blue hold the default keys: controls.txt does not give them. Save writes them into it.</source>
        <translation>Les cases en bleu contiennent les touches par défaut : controls.txt ne les donne pas. « Enregistrer » les y écrit.</translation>
    </message>
    <message>
        <source>An action with &quot;No key&quot; needs a key before Save.</source>
        <translation>Une action avec « Aucune touche » doit recevoir une touche avant d’enregistrer.</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Pause: no key (players use P and Pause)</source>
        <translation>Pause : aucune touche (les joueurs utilisent P et Pause)</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation>Pause : %1</translation>
    </message>
    <message>
        <source>That key cannot be used in the game. Choose another one.</source>
        <translation>Cette touche ne peut pas servir dans le jeu. Choisissez-en une autre.</translation>
    </message>
    <message>
        <source>%1 is already Player %2&apos;s %3 key. Swap the two keys?</source>
        <translation>%1 est déjà la touche « %3 » du joueur %2. Échanger les deux touches ?</translation>
    </message>
</context>
<context>
    <name>TEndMessage</name>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Nobody won: the last players fell together.</source>
        <translation>Personne n’a gagné : les derniers joueurs sont tombés ensemble.</translation>
    </message>
    <message numerus="yes">
        <source>%1 wins the match, the first to %n wins! A new match begins.</source>
        <translation>
            <numerusform>%1 gagne le match, premier à %n victoire ! Un nouveau match commence.</numerusform>
            <numerusform>%1 gagne le match, premier à %n victoires ! Un nouveau match commence.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wins: %1 (first to %2).</source>
        <translation>Victoires : %1 (premier à %2).</translation>
    </message>
    <message>
        <source>More information about the program can be found at 
%1</source>
        <translation>Plus d’informations sur le programme : 
%1</translation>
    </message>
    <message>
        <source>And the winner is: 
%1
Congratulations!</source>
        <translation>Et le gagnant est : 
%1
Félicitations !</translation>
    </message>
</context>
<context>
    <name>THostingHint</name>
    <message>
        <source>Asking your router to open port %1...</source>
        <translation>Demande au routeur d’ouvrir le port %1…</translation>
    </message>
    <message>
        <source>Your router opened port %1: friends can join %2</source>
        <translation>Le routeur a ouvert le port %1 : les amis peuvent rejoindre %2</translation>
    </message>
    <message>
        <source>No router answered UPnP or NAT-PMP</source>
        <translation>Aucun routeur n’a répondu en UPnP ou NAT-PMP</translation>
    </message>
    <message>
        <source>Your router did not open port %1: %2</source>
        <translation>Le routeur n’a pas ouvert le port %1 : %2</translation>
    </message>
    <message>
        <source>this machine&apos;s address</source>
        <translation>l’adresse de cette machine</translation>
    </message>
    <message>
        <source>At home, friends join at %1, port %2.</source>
        <translation>À la maison, les amis rejoignent %1, port %2.</translation>
    </message>
    <message>
        <source>Friends join at %1, port %2. Players outside your home need UDP port %2 forwarded to this machine on your router.</source>
        <translation>Les amis rejoignent %1, port %2. Pour les joueurs hors de chez vous, le routeur doit rediriger le port UDP %2 vers cette machine.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Rediffusions</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Hosting on port %1</source>
        <translation>Hébergement sur le port %1</translation>
    </message>
    <message>
        <source>Joining %1:%2</source>
        <translation>Connexion à %1:%2</translation>
    </message>
    <message>
        <source>Joining %1 through %2</source>
        <translation>Connexion à %1 par %2</translation>
    </message>
    <message>
        <source>Start begins the next game</source>
        <translation>Démarrer lance la partie suivante</translation>
    </message>
</context>
<context>
    <name>TMessageWindow</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TNetworkWindow</name>
    <message>
        <source>automatic</source>
        <translation>automatique</translation>
    </message>
    <message numerus="yes">
        <source>%n tick(s)</source>
        <translation>
            <numerusform>%n pas</numerusform>
            <numerusform>%n pas</numerusform>
        </translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Héberger une partie</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Héberger</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Rejoindre une partie</translation>
    </message>
    <message>
        <source>the host&apos;s address</source>
        <translation>l’adresse de l’hôte</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>such as K7QF-MXRD</source>
        <translation>par exemple K7QF-MXRD</translation>
    </message>
    <message>
        <source>Join by code</source>
        <translation>Rejoindre par code</translation>
    </message>
    <message>
        <source>Invite code:</source>
        <translation>Code d’invitation :</translation>
    </message>
    <message>
        <source>Ticks of 10 ms before this machine&apos;s own input plays: more makes fewer corrections of the other players, less answers sooner.</source>
        <translation>Pas de 10 ms avant que les commandes de cette machine jouent : plus, c’est moins de corrections des autres joueurs ; moins, une réponse plus rapide.</translation>
    </message>
    <message>
        <source>Lockstep: wait for the host&apos;s every tick</source>
        <translation>Pas à pas : attendre chaque pas de l’hôte</translation>
    </message>
    <message>
        <source>For a machine too slow to play ticks again: every key waits for the round trip to the host.</source>
        <translation>Pour une machine trop lente pour rejouer des pas : chaque touche attend l’aller-retour vers l’hôte.</translation>
    </message>
    <message>
        <source>none: friends join by address</source>
        <translation>aucun : les amis rejoignent par adresse</translation>
    </message>
    <message>
        <source>Players at this machine:</source>
        <translation>Joueurs sur cette machine :</translation>
    </message>
    <message>
        <source>Password (to host or join):</source>
        <translation>Mot de passe (pour héberger ou rejoindre) :</translation>
    </message>
    <message>
        <source>Input delay:</source>
        <translation>Délai des commandes :</translation>
    </message>
    <message>
        <source>Rendezvous:</source>
        <translation>Rendez-vous :</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Round trip</source>
        <translation>Aller-retour</translation>
    </message>
    <message>
        <source>Seat 1</source>
        <translation>Place 1</translation>
    </message>
    <message>
        <source>Seat 2</source>
        <translation>Place 2</translation>
    </message>
    <message>
        <source>Seat 3</source>
        <translation>Place 3</translation>
    </message>
    <message>
        <source>Seat 4</source>
        <translation>Place 4</translation>
    </message>
    <message>
        <source>Start the game</source>
        <translation>Lancer la partie</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Type the host&apos;s address first.</source>
        <translation>Saisissez d’abord l’adresse de l’hôte.</translation>
    </message>
    <message>
        <source>Type the invite code first.</source>
        <translation>Saisissez d’abord le code d’invitation.</translation>
    </message>
    <message>
        <source>Type the rendezvous that gave the code first (its HOST:PORT).</source>
        <translation>Saisissez d’abord le rendez-vous qui a donné le code (son HÔTE:PORT).</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>cette machine</translation>
    </message>
    <message>
        <source>machine %1</source>
        <translation>machine %1</translation>
    </message>
    <message>
        <source>
Asking the rendezvous %1 for an invite code...</source>
        <translation>
Demande d’un code d’invitation au rendez-vous %1…</translation>
    </message>
    <message>
        <source>
Invite code: %1 (friends type it under Join a game, with the rendezvous %2)</source>
        <translation>
Code d’invitation : %1 (les amis le saisissent sous « Rejoindre une partie », avec le rendez-vous %2)</translation>
    </message>
    <message>
        <source>
The rendezvous %1 gave no invite code: %2</source>
        <translation>
Le rendez-vous %1 n’a donné aucun code d’invitation : %2</translation>
    </message>
    <message>
        <source>(the computer, at the start)</source>
        <translation>(l’ordinateur, au lancement)</translation>
    </message>
    <message>
        <source>Host a game for friends, or join one.</source>
        <translation>Hébergez une partie pour des amis, ou rejoignez-en une.</translation>
    </message>
    <message>
        <source>Connecting to %1... (%2 s, at most %3)</source>
        <translation>Connexion à %1… (%2 s, %3 au plus)</translation>
    </message>
    <message>
        <source>In the lobby. The host starts the game; empty seats get computer players.</source>
        <translation>Dans le salon. L’hôte lance la partie ; l’ordinateur prend les places libres.</translation>
    </message>
    <message>
        <source>In the lobby, watching.</source>
        <translation>Dans le salon, en spectateur.</translation>
    </message>
    <message>
        <source>In the lobby, watching: every seat is taken.</source>
        <translation>Dans le salon, en spectateur : toutes les places sont prises.</translation>
    </message>
    <message>
        <source>Playing.</source>
        <translation>En jeu.</translation>
    </message>
</context>
<context>
    <name>TOptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Save options</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>A number on each disc</source>
        <translation>Un numéro sur chaque disque</translation>
    </message>
    <message>
        <source>%1 and %2 look alike to the red-blind (protanopia, about 1 man in 100).</source>
        <translation>%1 et %2 se ressemblent pour les protanopes (aveugles au rouge, environ 1 homme sur 100).</translation>
    </message>
    <message>
        <source>%1 and %2 look alike to the green-blind (deuteranopia, about 1 man in 100).</source>
        <translation>%1 et %2 se ressemblent pour les deutéranopes (aveugles au vert, environ 1 homme sur 100).</translation>
    </message>
    <message>
        <source>%1 and %2 look alike to the blue-blind (tritanopia, about 1 person in 10,000).</source>
        <translation>%1 et %2 se ressemblent pour les tritanopes (aveugles au bleu, environ 1 personne sur 10 000).</translation>
    </message>
    <message>
        <source>%1 and %2 look alike.</source>
        <translation>%1 et %2 se ressemblent.</translation>
    </message>
    <message>
        <source>%1 looks like the arena to the red-blind (protanopia, about 1 man in 100).</source>
        <translation>%1 se confond avec l’arène pour les protanopes (aveugles au rouge, environ 1 homme sur 100).</translation>
    </message>
    <message>
        <source>%1 looks like the arena to the green-blind (deuteranopia, about 1 man in 100).</source>
        <translation>%1 se confond avec l’arène pour les deutéranopes (aveugles au vert, environ 1 homme sur 100).</translation>
    </message>
    <message>
        <source>%1 looks like the arena to the blue-blind (tritanopia, about 1 person in 10,000).</source>
        <translation>%1 se confond avec l’arène pour les tritanopes (aveugles au bleu, environ 1 personne sur 10 000).</translation>
    </message>
    <message>
        <source>%1 looks like the arena.</source>
        <translation>%1 se confond avec l’arène.</translation>
    </message>
</context>
<context>
    <name>TPlayerBlock</name>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Maniabilité</translation>
    </message>
    <message>
        <source>is too large for a whole number</source>
        <translation>est trop grand pour un nombre entier</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>Player %1, &quot;%2&quot;: &quot;%3&quot; %4.</source>
        <translation>Joueur %1, « %2 » : « %3 » %4.</translation>
    </message>
</context>
<context>
    <name>TReplaysWindow</name>
    <message>
        <source>(incomplete)</source>
        <translation>(incomplète)</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>(stopped)</source>
        <translation>(arrêtée)</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Rediffusions</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Gagnant</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Gardée</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Ouvrir un fichier…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Every game is recorded; the newest 200 stay (at most 100 MB), and a kept one always. Drop a replay file here to watch it.</source>
        <translation>Chaque partie est enregistrée ; les 200 plus récentes restent (100 Mo au plus), et une partie gardée, toujours. Déposez ici un fichier de rediffusion pour le regarder.</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>gardée</translation>
    </message>
    <message>
        <source>Don&apos;t keep</source>
        <translation>Ne plus garder</translation>
    </message>
    <message>
        <source>Delete the replay %1?</source>
        <translation>Supprimer la rediffusion %1 ?</translation>
    </message>
    <message>
        <source>%1: it cannot be deleted: %2</source>
        <translation>%1 ne peut pas être supprimé : %2</translation>
    </message>
    <message>
        <source>Open a replay</source>
        <translation>Ouvrir une rediffusion</translation>
    </message>
    <message>
        <source>Replays (*.replay);;All files (*)</source>
        <translation>Rediffusions (*.replay);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>TWatchBar</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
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
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus vite</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Going to %1: %2 %</source>
        <translation>Vers %1 : %2 %</translation>
    </message>
    <message>
        <source>%1: differs here</source>
        <translation>%1 : diffère ici</translation>
    </message>
    <message>
        <source>%1: incomplete</source>
        <translation>%1 : incomplète</translation>
    </message>
    <message>
        <source>%1: %2 won</source>
        <translation>%1 : %2 a gagné</translation>
    </message>
</context>
</TS>
