<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TControlsWindow</name>
    <message>
        <source>Accelerate</source>
        <translation>Acelerar</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Virar à esquerda</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Virar à direita</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Atirar</translation>
    </message>
    <message>
        <source>Change weapon</source>
        <translation>Trocar de arma</translation>
    </message>
    <message>
        <source>Computer, Easy</source>
        <translation>Computador, fácil</translation>
    </message>
    <message>
        <source>Computer, Normal</source>
        <translation>Computador, médio</translation>
    </message>
    <message>
        <source>Computer, Hard</source>
        <translation>Computador, difícil</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Played by</source>
        <translation>Jogado por</translation>
    </message>
    <message>
        <source>Keys and pad</source>
        <translation>Teclas e controle</translation>
    </message>
    <message>
        <source>Click a cell, then press a key or a gamepad button; Escape cancels. Keys and buttons held down light up: try out which keys your keyboard carries together.</source>
        <translation>Clique numa célula e aperte uma tecla ou um botão do controle; Esc cancela. Teclas e botões pressionados acendem: teste quais teclas o seu teclado aceita juntas.</translation>
    </message>
    <message>
        <source>Pause when another program takes the keyboard</source>
        <translation>Pausar quando outro programa tomar o teclado</translation>
    </message>
    <message>
        <source>Match: the first to</source>
        <translation>Partida: o primeiro a ter</translation>
    </message>
    <message>
        <source>(no match)</source>
        <translation>(sem partida)</translation>
    </message>
    <message>
        <source>wins takes the match</source>
        <translation>vitórias ganha a partida</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Volume do som</translation>
    </message>
    <message>
        <source>Mute (M)</source>
        <translation>Mudo (M)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Como o desktop</translation>
    </message>
    <message>
        <source>(when the game starts again)</source>
        <translation>(quando o jogo for reiniciado)</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Padrões</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Player %1
%2</source>
        <translation>Jogador %1
%2</translation>
    </message>
    <message>
        <source>Press a key
or a button</source>
        <translation>Aperte uma tecla
ou um botão</translation>
    </message>
    <message>
        <source>No key</source>
        <translation>Sem tecla</translation>
    </message>
    <message>
        <source>No pad</source>
        <translation>Sem controle</translation>
    </message>
    <message>
        <source>The cells in blue hold the default keys: controls.txt does not give them. Save writes them into it.</source>
        <translation>As células em azul têm as teclas padrão: o controls.txt não as define. “Salvar” as grava nele.</translation>
    </message>
    <message>
        <source>An action with &quot;No key&quot; needs a key before Save.</source>
        <translation>Uma ação “Sem tecla” precisa de uma tecla antes de salvar.</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>Pause: no key (players use P and Pause)</source>
        <translation>Pausa: nenhuma tecla (os jogadores usam P e Pause)</translation>
    </message>
    <message>
        <source>Pause: %1</source>
        <translation>Pausa: %1</translation>
    </message>
    <message>
        <source>That key cannot be used in the game. Choose another one.</source>
        <translation>Essa tecla não pode ser usada no jogo. Escolha outra.</translation>
    </message>
    <message>
        <source>%1 is already Player %2&apos;s %3 key. Swap the two keys?</source>
        <translation>%1 já é a tecla “%3” do jogador %2. Trocar as duas teclas?</translation>
    </message>
</context>
<context>
    <name>TEndMessage</name>
    <message>
        <source>Player %1</source>
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>Nobody won: the last players fell together.</source>
        <translation>Ninguém venceu: os últimos jogadores caíram juntos.</translation>
    </message>
    <message numerus="yes">
        <source>%1 wins the match, the first to %n wins! A new match begins.</source>
        <translation>
            <numerusform>%1 vence a partida, o primeiro a chegar a %n vitória! Começa uma nova partida.</numerusform>
            <numerusform>%1 vence a partida, o primeiro a chegar a %n vitórias! Começa uma nova partida.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wins: %1 (first to %2).</source>
        <translation>Vitórias: %1 (vence quem chegar a %2).</translation>
    </message>
    <message>
        <source>More information about the program can be found at 
%1</source>
        <translation>Mais informações sobre o programa em 
%1</translation>
    </message>
    <message>
        <source>And the winner is: 
%1
Congratulations!</source>
        <translation>E o vencedor é: 
%1
Parabéns!</translation>
    </message>
</context>
<context>
    <name>THostingHint</name>
    <message>
        <source>Asking your router to open port %1...</source>
        <translation>Pedindo ao roteador que abra a porta %1…</translation>
    </message>
    <message>
        <source>Your router opened port %1: friends can join %2</source>
        <translation>O roteador abriu a porta %1: os amigos podem entrar em %2</translation>
    </message>
    <message>
        <source>No router answered UPnP or NAT-PMP</source>
        <translation>Nenhum roteador respondeu por UPnP ou NAT-PMP</translation>
    </message>
    <message>
        <source>Your router did not open port %1: %2</source>
        <translation>O roteador não abriu a porta %1: %2</translation>
    </message>
    <message>
        <source>this machine&apos;s address</source>
        <translation>o endereço desta máquina</translation>
    </message>
    <message>
        <source>At home, friends join at %1, port %2.</source>
        <translation>Em casa, os amigos entram em %1, porta %2.</translation>
    </message>
    <message>
        <source>Friends join at %1, port %2. Players outside your home need UDP port %2 forwarded to this machine on your router.</source>
        <translation>Os amigos entram em %1, porta %2. Para jogadores fora da sua casa, o roteador precisa encaminhar a porta UDP %2 para esta máquina.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Replays</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Hosting on port %1</source>
        <translation>Hospedando na porta %1</translation>
    </message>
    <message>
        <source>Joining %1:%2</source>
        <translation>Entrando em %1:%2</translation>
    </message>
    <message>
        <source>Joining %1 through %2</source>
        <translation>Entrando em %1 via %2</translation>
    </message>
    <message>
        <source>Start begins the next game</source>
        <translation>Iniciar começa o próximo jogo</translation>
    </message>
</context>
<context>
    <name>TMessageWindow</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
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
        <translation>automático</translation>
    </message>
    <message numerus="yes">
        <source>%n tick(s)</source>
        <translation>
            <numerusform>%n passo</numerusform>
            <numerusform>%n passos</numerusform>
        </translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Hospedar um jogo</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hospedar</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Entrar num jogo</translation>
    </message>
    <message>
        <source>the host&apos;s address</source>
        <translation>o endereço do anfitrião</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>such as K7QF-MXRD</source>
        <translation>por exemplo K7QF-MXRD</translation>
    </message>
    <message>
        <source>Join by code</source>
        <translation>Entrar com código</translation>
    </message>
    <message>
        <source>Invite code:</source>
        <translation>Código de convite:</translation>
    </message>
    <message>
        <source>Ticks of 10 ms before this machine&apos;s own input plays: more makes fewer corrections of the other players, less answers sooner.</source>
        <translation>Passos de 10 ms até os comandos desta máquina valerem: mais dá menos correções dos outros jogadores; menos, resposta mais rápida.</translation>
    </message>
    <message>
        <source>Lockstep: wait for the host&apos;s every tick</source>
        <translation>Passo a passo: esperar cada passo do anfitrião</translation>
    </message>
    <message>
        <source>For a machine too slow to play ticks again: every key waits for the round trip to the host.</source>
        <translation>Para uma máquina lenta demais para jogar passos de novo: cada tecla espera a ida e volta até o anfitrião.</translation>
    </message>
    <message>
        <source>none: friends join by address</source>
        <translation>nenhum: os amigos entram pelo endereço</translation>
    </message>
    <message>
        <source>Players at this machine:</source>
        <translation>Jogadores nesta máquina:</translation>
    </message>
    <message>
        <source>Password (to host or join):</source>
        <translation>Senha (para hospedar ou entrar):</translation>
    </message>
    <message>
        <source>Input delay:</source>
        <translation>Atraso dos comandos:</translation>
    </message>
    <message>
        <source>Rendezvous:</source>
        <translation>Ponto de encontro:</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Round trip</source>
        <translation>Ida e volta</translation>
    </message>
    <message>
        <source>Seat 1</source>
        <translation>Lugar 1</translation>
    </message>
    <message>
        <source>Seat 2</source>
        <translation>Lugar 2</translation>
    </message>
    <message>
        <source>Seat 3</source>
        <translation>Lugar 3</translation>
    </message>
    <message>
        <source>Seat 4</source>
        <translation>Lugar 4</translation>
    </message>
    <message>
        <source>Start the game</source>
        <translation>Iniciar o jogo</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Type the host&apos;s address first.</source>
        <translation>Digite primeiro o endereço do anfitrião.</translation>
    </message>
    <message>
        <source>Type the invite code first.</source>
        <translation>Digite primeiro o código de convite.</translation>
    </message>
    <message>
        <source>Type the rendezvous that gave the code first (its HOST:PORT).</source>
        <translation>Digite primeiro o ponto de encontro que deu o código (seu HOST:PORTA).</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>esta máquina</translation>
    </message>
    <message>
        <source>machine %1</source>
        <translation>máquina %1</translation>
    </message>
    <message>
        <source>
Asking the rendezvous %1 for an invite code...</source>
        <translation>
Pedindo um código de convite ao ponto de encontro %1…</translation>
    </message>
    <message>
        <source>
Invite code: %1 (friends type it under Join a game, with the rendezvous %2)</source>
        <translation>
Código de convite: %1 (os amigos o digitam em “Entrar num jogo”, com o ponto de encontro %2)</translation>
    </message>
    <message>
        <source>
The rendezvous %1 gave no invite code: %2</source>
        <translation>
O ponto de encontro %1 não deu código de convite: %2</translation>
    </message>
    <message>
        <source>(the computer, at the start)</source>
        <translation>(o computador, no início)</translation>
    </message>
    <message>
        <source>Host a game for friends, or join one.</source>
        <translation>Hospede um jogo para os amigos ou entre num.</translation>
    </message>
    <message>
        <source>Connecting to %1... (%2 s, at most %3)</source>
        <translation>Conectando a %1… (%2 s, no máximo %3)</translation>
    </message>
    <message>
        <source>In the lobby. The host starts the game; empty seats get computer players.</source>
        <translation>No saguão. O anfitrião inicia o jogo; o computador ocupa os lugares vagos.</translation>
    </message>
    <message>
        <source>In the lobby, watching.</source>
        <translation>No saguão, assistindo.</translation>
    </message>
    <message>
        <source>In the lobby, watching: every seat is taken.</source>
        <translation>No saguão, assistindo: todos os lugares estão ocupados.</translation>
    </message>
    <message>
        <source>Playing.</source>
        <translation>Jogando.</translation>
    </message>
</context>
<context>
    <name>TOptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Save options</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>A number on each disc</source>
        <translation>Um número em cada disco</translation>
    </message>
    <message>
        <source>%1 and %2 look alike to the red-blind (protanopia, about 1 man in 100).</source>
        <translation>%1 e %2 parecem iguais para quem não vê o vermelho (protanopia, cerca de 1 em cada 100 homens).</translation>
    </message>
    <message>
        <source>%1 and %2 look alike to the green-blind (deuteranopia, about 1 man in 100).</source>
        <translation>%1 e %2 parecem iguais para quem não vê o verde (deuteranopia, cerca de 1 em cada 100 homens).</translation>
    </message>
    <message>
        <source>%1 and %2 look alike to the blue-blind (tritanopia, about 1 person in 10,000).</source>
        <translation>%1 e %2 parecem iguais para quem não vê o azul (tritanopia, cerca de 1 em cada 10.000 pessoas).</translation>
    </message>
    <message>
        <source>%1 and %2 look alike.</source>
        <translation>%1 e %2 parecem iguais.</translation>
    </message>
    <message>
        <source>%1 looks like the arena to the red-blind (protanopia, about 1 man in 100).</source>
        <translation>%1 se confunde com a arena para quem não vê o vermelho (protanopia, cerca de 1 em cada 100 homens).</translation>
    </message>
    <message>
        <source>%1 looks like the arena to the green-blind (deuteranopia, about 1 man in 100).</source>
        <translation>%1 se confunde com a arena para quem não vê o verde (deuteranopia, cerca de 1 em cada 100 homens).</translation>
    </message>
    <message>
        <source>%1 looks like the arena to the blue-blind (tritanopia, about 1 person in 10,000).</source>
        <translation>%1 se confunde com a arena para quem não vê o azul (tritanopia, cerca de 1 em cada 10.000 pessoas).</translation>
    </message>
    <message>
        <source>%1 looks like the arena.</source>
        <translation>%1 se confunde com a arena.</translation>
    </message>
</context>
<context>
    <name>TPlayerBlock</name>
    <message>
        <source>Player %1</source>
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Aceleração</translation>
    </message>
    <message>
        <source>Handling</source>
        <translation>Manobra</translation>
    </message>
    <message>
        <source>is too large for a whole number</source>
        <translation>é grande demais para um número inteiro</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>não é um número inteiro</translation>
    </message>
    <message>
        <source>Player %1, &quot;%2&quot;: &quot;%3&quot; %4.</source>
        <translation>Jogador %1, “%2”: “%3” %4.</translation>
    </message>
</context>
<context>
    <name>TReplaysWindow</name>
    <message>
        <source>(incomplete)</source>
        <translation>(incompleto)</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Ninguém</translation>
    </message>
    <message>
        <source>(stopped)</source>
        <translation>(interrompido)</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Replays</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Vencedor</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Assistir</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Abrir arquivo…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Every game is recorded; the newest 200 stay (at most 100 MB), and a kept one always. Drop a replay file here to watch it.</source>
        <translation>Todo jogo é gravado; ficam os 200 mais recentes (no máximo 100 MB), e os guardados, sempre. Solte aqui um arquivo de replay para assistir.</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>guardado</translation>
    </message>
    <message>
        <source>Don&apos;t keep</source>
        <translation>Não guardar</translation>
    </message>
    <message>
        <source>Delete the replay %1?</source>
        <translation>Excluir o replay %1?</translation>
    </message>
    <message>
        <source>%1: it cannot be deleted: %2</source>
        <translation>Não foi possível excluir %1: %2</translation>
    </message>
    <message>
        <source>Open a replay</source>
        <translation>Abrir um replay</translation>
    </message>
    <message>
        <source>Replays (*.replay);;All files (*)</source>
        <translation>Replays (*.replay);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>TWatchBar</name>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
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
        <translation>Mais lento</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Going to %1: %2 %</source>
        <translation>Indo para %1: %2 %</translation>
    </message>
    <message>
        <source>%1: differs here</source>
        <translation>%1: diverge aqui</translation>
    </message>
    <message>
        <source>%1: incomplete</source>
        <translation>%1: incompleto</translation>
    </message>
    <message>
        <source>%1: %2 won</source>
        <translation>%1: %2 venceu</translation>
    </message>
</context>
</TS>
