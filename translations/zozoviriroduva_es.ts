<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TControlsWindow</name>
    <message>
        <source>Accelerate</source>
        <translation>Acelerar</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Disparar</translation>
    </message>
    <message>
        <source>Change weapon</source>
        <translation>Cambiar de arma</translation>
    </message>
    <message>
        <source>Computer, Easy</source>
        <translation>Ordenador, fácil</translation>
    </message>
    <message>
        <source>Computer, Normal</source>
        <translation>Ordenador, normal</translation>
    </message>
    <message>
        <source>Computer, Hard</source>
        <translation>Ordenador, difícil</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Played by</source>
        <translation>Jugado por</translation>
    </message>
    <message>
        <source>Keys and pad</source>
        <translation>Teclas y mando</translation>
    </message>
    <message>
        <source>Click a cell, then press a key or a gamepad button; Escape cancels. Keys and buttons held down light up: try out which keys your keyboard carries together.</source>
        <translation>Haz clic en una casilla y pulsa una tecla o un botón del mando; Escape cancela. Las teclas y botones pulsados se iluminan: prueba qué teclas admite tu teclado a la vez.</translation>
    </message>
    <message>
        <source>Pause when another program takes the keyboard</source>
        <translation>Pausar cuando otro programa tome el teclado</translation>
    </message>
    <message>
        <source>Match: the first to</source>
        <translation>Partida: el primero en lograr</translation>
    </message>
    <message>
        <source>(no match)</source>
        <translation>(sin partida)</translation>
    </message>
    <message>
        <source>wins takes the match</source>
        <translation>victorias gana la partida</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Volumen del sonido</translation>
    </message>
    <message>
        <source>Mute (M)</source>
        <translation>Silencio (M)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Como el escritorio</translation>
    </message>
    <message>
        <source>(when the game starts again)</source>
        <translation>(al volver a iniciar el juego)</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predeterminados</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Player %1
%2</source>
        <translation>Jugador %1
%2</translation>
    </message>
    <message>
        <source>Press a key
or a button</source>
        <translation>Pulsa una tecla
o un botón</translation>
    </message>
    <message>
        <source>No key</source>
        <translation>Sin tecla</translation>
    </message>
    <message>
        <source>No pad</source>
        <translation>Sin mando</translation>
    </message>
    <message>
        <source>The cells in blue hold the default keys: controls.txt does not give them. Save writes them into it.</source>
        <translation>Las casillas en azul tienen las teclas predeterminadas: controls.txt no las indica. «Guardar» las escribe en él.</translation>
    </message>
    <message>
        <source>An action with &quot;No key&quot; needs a key before Save.</source>
        <translation>Una acción «Sin tecla» necesita una tecla antes de guardar.</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Pause: no key (players use P and Pause)</source>
        <translation>Pausa: ninguna tecla (los jugadores usan P y Pausa)</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation>Pausa: %1</translation>
    </message>
    <message>
        <source>That key cannot be used in the game. Choose another one.</source>
        <translation>Esa tecla no se puede usar en el juego. Elige otra.</translation>
    </message>
    <message>
        <source>%1 is already Player %2&apos;s %3 key. Swap the two keys?</source>
        <translation>%1 ya es la tecla «%3» del jugador %2. ¿Intercambiar las dos teclas?</translation>
    </message>
</context>
<context>
    <name>TEndMessage</name>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Nobody won: the last players fell together.</source>
        <translation>Nadie ganó: los últimos jugadores cayeron a la vez.</translation>
    </message>
    <message numerus="yes">
        <source>%1 wins the match, the first to %n wins! A new match begins.</source>
        <translation>
            <numerusform>¡%1 gana la partida, el primero en lograr %n victoria! Empieza una nueva partida.</numerusform>
            <numerusform>¡%1 gana la partida, el primero en lograr %n victorias! Empieza una nueva partida.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wins: %1 (first to %2).</source>
        <translation>Victorias: %1 (gana quien llegue a %2).</translation>
    </message>
    <message>
        <source>More information about the program can be found at 
%1</source>
        <translation>Más información sobre el programa en 
%1</translation>
    </message>
    <message>
        <source>And the winner is: 
%1
Congratulations!</source>
        <translation>Y el ganador es: 
%1
¡Enhorabuena!</translation>
    </message>
</context>
<context>
    <name>THostingHint</name>
    <message>
        <source>Asking your router to open port %1...</source>
        <translation>Pidiendo al router que abra el puerto %1…</translation>
    </message>
    <message>
        <source>Your router opened port %1: friends can join %2</source>
        <translation>El router abrió el puerto %1: los amigos pueden unirse a %2</translation>
    </message>
    <message>
        <source>No router answered UPnP or NAT-PMP</source>
        <translation>Ningún router respondió por UPnP ni NAT-PMP</translation>
    </message>
    <message>
        <source>Your router did not open port %1: %2</source>
        <translation>El router no abrió el puerto %1: %2</translation>
    </message>
    <message>
        <source>this machine&apos;s address</source>
        <translation>la dirección de este equipo</translation>
    </message>
    <message>
        <source>At home, friends join at %1, port %2.</source>
        <translation>En casa, los amigos se unen en %1, puerto %2.</translation>
    </message>
    <message>
        <source>Friends join at %1, port %2. Players outside your home need UDP port %2 forwarded to this machine on your router.</source>
        <translation>Los amigos se unen en %1, puerto %2. Para jugadores de fuera de casa, el router debe redirigir el puerto UDP %2 a este equipo.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Hosting on port %1</source>
        <translation>Partida creada en el puerto %1</translation>
    </message>
    <message>
        <source>Joining %1:%2</source>
        <translation>Uniéndose a %1:%2</translation>
    </message>
    <message>
        <source>Joining %1 through %2</source>
        <translation>Uniéndose a %1 a través de %2</translation>
    </message>
    <message>
        <source>Start begins the next game</source>
        <translation>Empezar inicia la siguiente partida</translation>
    </message>
</context>
<context>
    <name>TMessageWindow</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TNetworkWindow</name>
    <message>
        <source>automatic</source>
        <translation>automático</translation>
    </message>
    <message numerus="yes">
        <source>%n tick(s)</source>
        <translation>
            <numerusform>%n paso</numerusform>
            <numerusform>%n pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Crear una partida</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Unirse a una partida</translation>
    </message>
    <message>
        <source>the host&apos;s address</source>
        <translation>la dirección del anfitrión</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>such as K7QF-MXRD</source>
        <translation>por ejemplo K7QF-MXRD</translation>
    </message>
    <message>
        <source>Join by code</source>
        <translation>Unirse con código</translation>
    </message>
    <message>
        <source>Invite code:</source>
        <translation>Código de invitación:</translation>
    </message>
    <message>
        <source>Ticks of 10 ms before this machine&apos;s own input plays: more makes fewer corrections of the other players, less answers sooner.</source>
        <translation>Pasos de 10 ms antes de que cuenten las pulsaciones de este equipo: más significa menos correcciones de los otros jugadores; menos, una respuesta más rápida.</translation>
    </message>
    <message>
        <source>Lockstep: wait for the host&apos;s every tick</source>
        <translation>Paso a paso: esperar cada paso del anfitrión</translation>
    </message>
    <message>
        <source>For a machine too slow to play ticks again: every key waits for the round trip to the host.</source>
        <translation>Para un equipo demasiado lento para repetir pasos: cada tecla espera la ida y vuelta al anfitrión.</translation>
    </message>
    <message>
        <source>none: friends join by address</source>
        <translation>ninguno: los amigos se unen por dirección</translation>
    </message>
    <message>
        <source>Players at this machine:</source>
        <translation>Jugadores en este equipo:</translation>
    </message>
    <message>
        <source>Password (to host or join):</source>
        <translation>Contraseña (para crear o unirse):</translation>
    </message>
    <message>
        <source>Input delay:</source>
        <translation>Retardo de entrada:</translation>
    </message>
    <message>
        <source>Rendezvous:</source>
        <translation>Punto de encuentro:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Round trip</source>
        <translation>Ida y vuelta</translation>
    </message>
    <message>
        <source>Seat 1</source>
        <translation>Puesto 1</translation>
    </message>
    <message>
        <source>Seat 2</source>
        <translation>Puesto 2</translation>
    </message>
    <message>
        <source>Seat 3</source>
        <translation>Puesto 3</translation>
    </message>
    <message>
        <source>Seat 4</source>
        <translation>Puesto 4</translation>
    </message>
    <message>
        <source>Start the game</source>
        <translation>Empezar la partida</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Type the host&apos;s address first.</source>
        <translation>Escribe primero la dirección del anfitrión.</translation>
    </message>
    <message>
        <source>Type the invite code first.</source>
        <translation>Escribe primero el código de invitación.</translation>
    </message>
    <message>
        <source>Type the rendezvous that gave the code first (its HOST:PORT).</source>
        <translation>Escribe primero el punto de encuentro que dio el código (su HOST:PUERTO).</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>este equipo</translation>
    </message>
    <message>
        <source>machine %1</source>
        <translation>equipo %1</translation>
    </message>
    <message>
        <source>
Asking the rendezvous %1 for an invite code...</source>
        <translation>
Pidiendo un código de invitación al punto de encuentro %1…</translation>
    </message>
    <message>
        <source>
Invite code: %1 (friends type it under Join a game, with the rendezvous %2)</source>
        <translation>
Código de invitación: %1 (los amigos lo escriben en «Unirse a una partida», con el punto de encuentro %2)</translation>
    </message>
    <message>
        <source>
The rendezvous %1 gave no invite code: %2</source>
        <translation>
El punto de encuentro %1 no dio ningún código de invitación: %2</translation>
    </message>
    <message>
        <source>(the computer, at the start)</source>
        <translation>(el ordenador, al empezar)</translation>
    </message>
    <message>
        <source>Host a game for friends, or join one.</source>
        <translation>Crea una partida para tus amigos o únete a una.</translation>
    </message>
    <message>
        <source>Connecting to %1... (%2 s, at most %3)</source>
        <translation>Conectando con %1… (%2 s, como máximo %3)</translation>
    </message>
    <message>
        <source>In the lobby. The host starts the game; empty seats get computer players.</source>
        <translation>En la sala. El anfitrión empieza la partida; el ordenador ocupa los puestos libres.</translation>
    </message>
    <message>
        <source>In the lobby, watching.</source>
        <translation>En la sala, como espectador.</translation>
    </message>
    <message>
        <source>In the lobby, watching: every seat is taken.</source>
        <translation>En la sala, como espectador: todos los puestos están ocupados.</translation>
    </message>
    <message>
        <source>Playing.</source>
        <translation>Jugando.</translation>
    </message>
</context>
<context>
    <name>TOptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Save options</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>A number on each disc</source>
        <translation>Un número en cada disco</translation>
    </message>
    <message>
        <source>%1 and %2 look alike to the red-blind (protanopia, about 1 man in 100).</source>
        <translation>%1 y %2 parecen iguales para quien no ve el rojo (protanopía, cerca de 1 de cada 100 hombres).</translation>
    </message>
    <message>
        <source>%1 and %2 look alike to the green-blind (deuteranopia, about 1 man in 100).</source>
        <translation>%1 y %2 parecen iguales para quien no ve el verde (deuteranopía, cerca de 1 de cada 100 hombres).</translation>
    </message>
    <message>
        <source>%1 and %2 look alike to the blue-blind (tritanopia, about 1 person in 10,000).</source>
        <translation>%1 y %2 parecen iguales para quien no ve el azul (tritanopía, cerca de 1 de cada 10.000 personas).</translation>
    </message>
    <message>
        <source>%1 and %2 look alike.</source>
        <translation>%1 y %2 parecen iguales.</translation>
    </message>
    <message>
        <source>%1 looks like the arena to the red-blind (protanopia, about 1 man in 100).</source>
        <translation>%1 se confunde con la arena para quien no ve el rojo (protanopía, cerca de 1 de cada 100 hombres).</translation>
    </message>
    <message>
        <source>%1 looks like the arena to the green-blind (deuteranopia, about 1 man in 100).</source>
        <translation>%1 se confunde con la arena para quien no ve el verde (deuteranopía, cerca de 1 de cada 100 hombres).</translation>
    </message>
    <message>
        <source>%1 looks like the arena to the blue-blind (tritanopia, about 1 person in 10,000).</source>
        <translation>%1 se confunde con la arena para quien no ve el azul (tritanopía, cerca de 1 de cada 10.000 personas).</translation>
    </message>
    <message>
        <source>%1 looks like the arena.</source>
        <translation>%1 se confunde con la arena.</translation>
    </message>
</context>
<context>
    <name>TPlayerBlock</name>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Manejo</translation>
    </message>
    <message>
        <source>is too large for a whole number</source>
        <translation>es demasiado grande para un número entero</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>no es un número entero</translation>
    </message>
    <message>
        <source>Player %1, &quot;%2&quot;: &quot;%3&quot; %4.</source>
        <translation>Jugador %1, «%2»: «%3» %4.</translation>
    </message>
</context>
<context>
    <name>TReplaysWindow</name>
    <message>
        <source>(incomplete)</source>
        <translation>(incompleta)</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Nadie</translation>
    </message>
    <message>
        <source>(stopped)</source>
        <translation>(detenida)</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Ganador</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Abrir archivo…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Every game is recorded; the newest 200 stay (at most 100 MB), and a kept one always. Drop a replay file here to watch it.</source>
        <translation>Cada partida se graba; quedan las 200 más recientes (100 MB como máximo), y las conservadas, siempre. Suelta aquí un archivo de repetición para verlo.</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>conservada</translation>
    </message>
    <message>
        <source>Don&apos;t keep</source>
        <translation>No conservar</translation>
    </message>
    <message>
        <source>Delete the replay %1?</source>
        <translation>¿Borrar la repetición %1?</translation>
    </message>
    <message>
        <source>%1: it cannot be deleted: %2</source>
        <translation>No se puede borrar %1: %2</translation>
    </message>
    <message>
        <source>Open a replay</source>
        <translation>Abrir una repetición</translation>
    </message>
    <message>
        <source>Replays (*.replay);;All files (*)</source>
        <translation>Repeticiones (*.replay);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>TWatchBar</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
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
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Going to %1: %2 %</source>
        <translation>Yendo a %1: %2 %</translation>
    </message>
    <message>
        <source>%1: differs here</source>
        <translation>%1: difiere aquí</translation>
    </message>
    <message>
        <source>%1: incomplete</source>
        <translation>%1: incompleta</translation>
    </message>
    <message>
        <source>%1: %2 won</source>
        <translation>%1: ganó %2</translation>
    </message>
</context>
</TS>
