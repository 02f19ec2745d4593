<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>kelmaro::CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>After &quot;kelmaro: &quot; on the terminal; %1 is the option given, such as --fullscreen.</extracomment>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>After &quot;kelmaro: &quot; on the terminal; %1 is the argument given (the game takes none).</extracomment>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>Usage: kelmaro [--help | --version]</source>
        <translation>Uso: kelmaro [--help | --version]</translation>
    </message>
    <message>
        <source>%1, a falling-block puzzle game. It takes no arguments: start it
and play with the keys and the menus of its window.
</source>
        <extracomment>--help on the terminal: lines of at most 80 characters. %1 is the game&apos;s name and version.</extracomment>
        <translation>%1, un rompicapo a blocchi che cadono. Non accetta argomenti: basta
avviarlo e giocare con i tasti e i menu della sua finestra.
</translation>
    </message>
    <message>
        <source>  --help     print this help and exit
  --version  print the version and exit
</source>
        <extracomment>--help on the terminal: keep the options as they are and the descriptions in one column.</extracomment>
        <translation>  --help     mostra questo aiuto ed esce
  --version  mostra la versione ed esce
</translation>
    </message>
    <message>
        <source>Files: Kelmaro.ini (the settings) and Highscores.dat (the highscores) live
beside the program file; where that folder cannot be written, in
$XDG_CONFIG_HOME/kelmaro/ (~/.config/kelmaro/) and $XDG_DATA_HOME/kelmaro/
(~/.local/share/kelmaro/). The sound schemes are the folders in Sound/
beside the program file.
</source>
        <extracomment>--help on the terminal: lines of at most 80 characters; keep the file and folder names and the variables as they are.</extracomment>
        <translation>File: Kelmaro.ini (le impostazioni) e Highscores.dat (la classifica) stanno
accanto al file del programma; se in quella cartella non si può scrivere, in
$XDG_CONFIG_HOME/kelmaro/ (~/.config/kelmaro/) e $XDG_DATA_HOME/kelmaro/
(~/.local/share/kelmaro/). Gli schemi sonori sono le cartelle in Sound/
accanto al file del programma.
</translation>
    </message>
    <message>
        <source>More in the manual page: man 6 kelmaro
</source>
        <extracomment>The last line of --help.</extracomment>
        <translation>Altro nella pagina di manuale: man 6 kelmaro
</translation>
    </message>
    <message>
        <source>there is no display to open the game&apos;s window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a graphical desktop session.</source>
        <extracomment>After &quot;kelmaro: &quot; on the terminal, one line; keep DISPLAY and WAYLAND_DISPLAY as they are.</extracomment>
        <translation>non c&apos;è alcuno schermo su cui aprire la finestra del gioco (non è impostata né DISPLAY né WAYLAND_DISPLAY); avvialo da una sessione grafica.</translation>
    </message>
    <message>
        <source>Keys: Left and Right move the block, Up turns it, Down moves it down a
row, Space drops it, P pauses; F1 starts a new game. The first six can
be changed in Options &gt; Settings, on the Controls page. Its Extras page
adds a landing preview, tiles for colour-blind players, keeping every
key press and the level a game starts at.
</source>
        <extracomment>--help on the terminal: lines of at most 80 characters. The keys as the keyboard names them; &quot;Options &gt; Settings&quot;, &quot;Controls&quot; and &quot;Extras&quot; as the menu and the settings dialog name them.</extracomment>
        <translation>Tasti: Sinistra e Destra spostano il pezzo, Su lo ruota, Giù lo abbassa di
una riga, Spazio lo fa cadere, P mette in pausa; F1 avvia una nuova partita. I
primi sei si cambiano in Opzioni &gt; Impostazioni, nella pagina Comandi. La
pagina Extra aggiunge un&apos;anteprima di dove cadrà il pezzo, pezzi per
daltonici, il conteggio di ogni pressione di tasto e il livello di partenza di
una partita.
</translation>
    </message>
    <message>
        <source>the default Wayland display</source>
        <extracomment>Where the game looked for a Wayland display when WAYLAND_DISPLAY named none.</extracomment>
        <translation>lo schermo Wayland predefinito</translation>
    </message>
    <message>
        <source>&apos;%1&apos; (%2)</source>
        <extracomment>A display&apos;s name (%1, such as :0 or wayland-0) and where it came from (%2: DISPLAY, WAYLAND_DISPLAY or the default Wayland display), inside the sentences below. Quote the name as the language does.</extracomment>
        <translation>«%1» (%2)</translation>
    </message>
    <message>
        <source>DISPLAY names no X display</source>
        <extracomment>A reason why the window cannot open; keep DISPLAY as it is.</extracomment>
        <translation>DISPLAY non indica alcuno schermo X</translation>
    </message>
    <message>
        <source>%1 is not the name of an X display</source>
        <extracomment>A reason why the window cannot open; %1 is the display as named (&apos;x:1&apos; (DISPLAY)).</extracomment>
        <translation>%1 non è il nome di uno schermo X</translation>
    </message>
    <message>
        <source>no X server can be reached on the display %1</source>
        <extracomment>A reason why the window cannot open; %1 is the display as named (&apos;:67&apos; (DISPLAY)).</extracomment>
        <translation>nessun server X è raggiungibile sullo schermo %1</translation>
    </message>
    <message>
        <source>the X server on the display %1 refused the game (%2)</source>
        <extracomment>A reason why the window cannot open; %1 is the display as named, %2 the X server&apos;s own words (No protocol specified).</extracomment>
        <translation>il server X dello schermo %1 ha rifiutato il gioco (%2)</translation>
    </message>
    <message>
        <source>%1 is not an open socket</source>
        <extracomment>A reason why the window cannot open; %1 is the Wayland display as named.</extracomment>
        <translation>%1 non è un socket aperto</translation>
    </message>
    <message>
        <source>the Wayland display %1 lies in XDG_RUNTIME_DIR, which is not set</source>
        <extracomment>A reason why the window cannot open; %1 is the Wayland display as named. Keep XDG_RUNTIME_DIR as it is.</extracomment>
        <translation>lo schermo Wayland %1 si trova in XDG_RUNTIME_DIR, che non è impostato</translation>
    </message>
    <message>
        <source>no Wayland compositor can be reached at %1</source>
        <extracomment>A reason why the window cannot open; %1 is the Wayland display as named.</extracomment>
        <translation>nessun compositor Wayland è raggiungibile su %1</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland plugin (the package qt6-wayland) is not installed for the Wayland display at %1</source>
        <extracomment>A reason why the window cannot open; %1 is the Wayland display as named. Keep the package name qt6-wayland as it is.</extracomment>
        <translation>il plugin Wayland di Qt (il pacchetto qt6-wayland) non è installato per lo schermo Wayland su %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>Joins two reasons why the window cannot open (one for X, one for Wayland) inside the sentence below.</extracomment>
        <translation>%1, e %2</translation>
    </message>
    <message>
        <source>cannot open the game&apos;s window, because %1.</source>
        <extracomment>After &quot;kelmaro: &quot; on the terminal, one line; %1 is one or more of the reasons above.</extracomment>
        <translation>impossibile aprire la finestra del gioco, perché %1.</translation>
    </message>
    <message>
        <source>Game pads: any pad SDL knows plays as the keys do, plugged in at any time;
&quot;Use game pads&quot; on the Extras page switches them off.
</source>
        <extracomment>--help on the terminal: lines of at most 80 characters. &quot;Use game pads&quot; and &quot;Extras&quot; as the settings dialog names them.</extracomment>
        <translation>Controller: ogni controller che SDL conosce gioca come i tasti, collegato in
qualsiasi momento; «Usa i controller di gioco» nella pagina Extra li spegne.
</translation>
    </message>
</context>
<context>
    <name>kelmaro::Failure</name>
    <message>
        <source>Unknown error</source>
        <extracomment>The reason given when the system named none; also a whole message of its own.</extracomment>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Failed to load %1</source>
        <extracomment>A sound file, the music track or a picture of the game could not be read or used; %1 is its full path. The reason follows in the same box.</extracomment>
        <translation>Impossibile caricare %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <extracomment>Why a file could not be read: what stands at its path is a pipe or a device.</extracomment>
        <translation>Non è un file regolare</translation>
    </message>
    <message>
        <source>File is empty</source>
        <extracomment>Why a sound file or the music track was not loaded: it holds no bytes.</extracomment>
        <translation>Il file è vuoto</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>How a failure is told: %1 says what failed (&quot;Unable to write to /home/ann/Kelmaro.ini&quot;), %2 why (&quot;Permission denied&quot;). A message box and the terminal add the full stop.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>A file could not be written; %1 is its full path (/home/ann/.config/kelmaro/Kelmaro.ini). The system&apos;s reason follows in the same box.</extracomment>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>Failed to load %1 (File doesn&apos;t exist)</source>
        <extracomment>A sound file (or the music track) is not there; %1 is its full path (/usr/games/kelmaro/Sound/Default/Rotate.wav). &quot;File doesn&apos;t exist&quot; is the reason.</extracomment>
        <translation>Impossibile caricare %1 (il file non esiste)</translation>
    </message>
    <message>
        <source>File is larger than %1 MB</source>
        <extracomment>Why a sound file was not loaded; %1 is the largest size the game takes, in megabytes (16).</extracomment>
        <translation>Il file supera i %1&#xa0;MB</translation>
    </message>
    <message>
        <source>Neither a WAV nor an OGG file</source>
        <extracomment>Why the music track was not loaded: it holds something else than sound of these two kinds.</extracomment>
        <translation>Non è né un file WAV né un file OGG</translation>
    </message>
    <message>
        <source>Unable to use game pads</source>
        <extracomment>On the terminal: the game pads cannot be used without SDL; the reason follows.</extracomment>
        <translation>Impossibile usare i controller</translation>
    </message>
    <message>
        <source>Unable to start SDL&apos;s game controllers</source>
        <extracomment>On the terminal: SDL (a library) could not start its support for game pads; SDL&apos;s reason follows.</extracomment>
        <translation>Impossibile avviare il supporto dei controller di SDL</translation>
    </message>
    <message>
        <source>without a name</source>
        <extracomment>Stands for the name of a game pad that gives none, in &quot;Unable to open the game pad &quot;%1&quot;&quot;.</extracomment>
        <translation>senza nome</translation>
    </message>
    <message>
        <source>Unable to open the game pad &quot;%1&quot;</source>
        <extracomment>On the terminal: %1 is the pad&apos;s name as the pad gives it, such as Xbox 360 Controller. SDL&apos;s reason follows.</extracomment>
        <translation>Impossibile aprire il controller «%1»</translation>
    </message>
    <message>
        <source>The joystick &quot;%1&quot; has no game pad layout that SDL knows and is not used</source>
        <extracomment>On the terminal: %1 is the device&apos;s name as it gives it. SDL is the library that reads game pads.</extracomment>
        <translation>Il joystick «%1» non ha una mappatura da controller nota a SDL e non viene usato</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <extracomment>At start-up, when the game cannot make the folder its settings or highscores go into; %1 is the folder (/home/ann/.config/kelmaro). The system&apos;s reason follows.</extracomment>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>it has no function %1</source>
        <extracomment>Why a system library could not be used: %1 is the name of a function that it lacks, such as Mix_OpenAudio (an older version of the library).</extracomment>
        <translation>manca la funzione %1</translation>
    </message>
    <message>
        <source>Unable to load the library %1</source>
        <extracomment>On the terminal: %1 is the file name of a system library, such as libSDL2_mixer-2.0.so.0. The reason follows.</extracomment>
        <translation>Impossibile caricare la libreria %1</translation>
    </message>
    <message>
        <source>No playable WAV data</source>
        <extracomment>Why a sound file was not loaded: the sound library cannot play what it holds. Its reason may follow.</extracomment>
        <translation>Nessun dato WAV riproducibile</translation>
    </message>
    <message>
        <source>Unable to start the audio system</source>
        <extracomment>On the terminal: the game stays silent. SDL&apos;s reason follows.</extracomment>
        <translation>Impossibile avviare il sistema audio</translation>
    </message>
    <message>
        <source>Unable to open the audio device</source>
        <extracomment>On the terminal: the game stays silent. SDL&apos;s reason follows.</extracomment>
        <translation>Impossibile aprire il dispositivo audio</translation>
    </message>
    <message>
        <source>File is too large</source>
        <extracomment>Why a sound file was not loaded: it is larger than the sound library can take.</extracomment>
        <translation>Il file è troppo grande</translation>
    </message>
    <message>
        <source>Sound is longer than %1 minutes</source>
        <extracomment>Why a sound file was not loaded: an effect plays for at most %1 minutes.</extracomment>
        <translation>Il suono dura più di %1&#xa0;minuti</translation>
    </message>
    <message>
        <source>The format chunk of the WAV file is damaged</source>
        <extracomment>Why a sound file or the music track was not loaded: the part of the WAV file that tells its format is broken.</extracomment>
        <translation>Il blocco di formato del file WAV è danneggiato</translation>
    </message>
    <message>
        <source>The WAV file has %1 channels at %2 Hz, which no sound device plays</source>
        <extracomment>Why a sound file or the music track was not loaded: %1 channels (0, 9 and more) at %2 samples a second (Hz).</extracomment>
        <translation>Il file WAV ha %1 canali a %2&#xa0;Hz, e nessun dispositivo audio lo riproduce</translation>
    </message>
    <message>
        <source>Not a WAV file</source>
        <extracomment>Why the music track was not loaded: it starts as no WAV file does.</extracomment>
        <translation>Non è un file WAV</translation>
    </message>
    <message>
        <source>The WAV file has no format chunk</source>
        <extracomment>Why a sound file or the music track was not loaded: the WAV file lacks the part that tells its format.</extracomment>
        <translation>Il file WAV non ha il blocco di formato</translation>
    </message>
    <message>
        <source>The WAV file holds no sound data</source>
        <extracomment>Why the music track was not loaded: the WAV file holds no sound.</extracomment>
        <translation>Il file WAV non contiene dati audio</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels, not %3 x %4</source>
        <extracomment>Why a picture of the game&apos;s blocks was not loaded (a damaged installation): its width and height in pixels (%1, %2), then the size it must have (%3, %4).</extracomment>
        <translation>L&apos;immagine è di %1 × %2 pixel, non %3 × %4</translation>
    </message>
    <message>
        <source>File holds less than a millisecond of sound</source>
        <extracomment>Why a sound file was not loaded: what it holds plays for less than a millisecond, or not at all.</extracomment>
        <translation>Il file contiene meno di un millisecondo di suono</translation>
    </message>
</context>
<context>
    <name>kelmaro::GameWindow</name>
    <message>
        <source>Game Over</source>
        <extracomment>Over the well when a game has ended: Arial of 27 pixels, white on the black well, on one line of at most 165 pixels (some 10 characters).</extracomment>
        <translation>Fine partita</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Over the well while the game is paused: Arial of 27 pixels, white on the black well, on one line of at most 165 pixels (some 10 characters).</extracomment>
        <translation>In pausa</translation>
    </message>
</context>
<context>
    <name>kelmaro::HighscoreEntry</name>
    <message>
        <source>You have a highscore!</source>
        <extracomment>The title of the prompt for the player&apos;s name after a game that reached the highscores.</extracomment>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <extracomment>Above the field for the name (at most 20 characters) in that prompt.</extracomment>
        <translation>Inserisci il tuo nome:</translation>
    </message>
    <message>
        <source>Highscores.dat not found. Highscores have been reset.</source>
        <extracomment>A message box at the first start: the file of the ten best games was not there, and a new one with the default entries has been made. Keep the file name Highscores.dat as it is.</extracomment>
        <translation>Highscores.dat non trovato. La classifica è stata azzerata.</translation>
    </message>
    <message>
        <source>Highscores.dat is damaged: only %1 of %2 entries could be read.</source>
        <extracomment>An error box at start-up: the file of the ten best games is too short. %1 is the number of entries read (0 to 9), %2 the number the file holds (10). Keep the file name as it is.</extracomment>
        <translation>Highscores.dat è danneggiato: è stato possibile leggere solo %1 voci su %2.</translation>
    </message>
    <message>
        <source>Highscores.dat cannot be read: %1. The default highscores are used.</source>
        <extracomment>An error box at start-up: %1 is the system&apos;s reason (Permission denied, Is a directory); the game then shows the default entries. Keep the file name as it is.</extracomment>
        <translation>Impossibile leggere Highscores.dat: %1. Viene usata la classifica predefinita.</translation>
    </message>
</context>
<context>
    <name>kelmaro::MainController</name>
    <message>
        <source>A game is already in progress. Start a new one anyway?</source>
        <extracomment>A question box when a new game is asked for during a game; its buttons are Yes and No.</extracomment>
        <translation>Una partita è già in corso. Iniziarne comunque una nuova?</translation>
    </message>
</context>
<context>
    <name>kelmaro::TAboutForm</name>
    <message>
        <source>Theme, Kelmaro&apos;s own synth</source>
        <extracomment>The About dialog&apos;s Music box: the game&apos;s music is a theme that its own synthesizer made. One line of 185 pixels.</extracomment>
        <translation>Tema, dal sintetizzatore di Kelmaro</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The About dialog&apos;s title.</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>Under the game&apos;s name; %1 is the version, such as 0.4b. 409 pixels wide.</extracomment>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source> Programming, Graphics and Sound </source>
        <extracomment>Credits: the caption of a group box, 185 pixels wide; keep the spaces at the ends.</extracomment>
        <translation> Programmazione, grafica e suoni </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button that closes the dialog, 65 pixels wide; &amp; marks the access key.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Music </source>
        <extracomment>Credits: the caption of a group box, 185 pixels wide; keep the spaces at the ends.</extracomment>
        <translation> Musica </translation>
    </message>
    <message>
        <source> Beta-Testers </source>
        <extracomment>Credits: the caption of a group box of the people who tried the game before its release, 185 pixels wide; keep the spaces at the ends.</extracomment>
        <translation> Beta tester </translation>
    </message>
    <message>
        <source> Additional Sound Effects </source>
        <extracomment>Credits: the caption of a group box, 185 pixels wide; keep the spaces at the ends.</extracomment>
        <translation> Effetti sonori aggiuntivi </translation>
    </message>
    <message>
        <source> Support </source>
        <extracomment>Credits: the caption of a group box, 185 pixels wide; keep the spaces at the ends.</extracomment>
        <translation> Assistenza </translation>
    </message>
    <message>
        <source>No support at this time, so shut up! ;-)</source>
        <extracomment>A joke in the Support box: there is no help desk. One line of 185 pixels; keep the cheek and the wink.</extracomment>
        <translation>Niente assistenza, quindi zitto! ;-)</translation>
    </message>
</context>
<context>
    <name>kelmaro::THighscoreForm</name>
    <message>
        <source>Highscores</source>
        <extracomment>The title of the table of the ten best games.</extracomment>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button that closes the table, 65 pixels wide; &amp; marks the access key.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Heading of the column of the players&apos; names (128 pixels).</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Heading of the column of the final scores (64 pixels).</extracomment>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Lines</source>
        <extracomment>Heading of the column of the removed rows (64 pixels).</extracomment>
        <translation>Linee</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Heading of the column of the level a game reached (64 pixels).</extracomment>
        <translation>Livello</translation>
    </message>
</context>
<context>
    <name>kelmaro::TMainForm</name>
    <message>
        <source> Game </source>
        <extracomment>The caption of the box of the running game&apos;s score, lines and level, at most 89 pixels; keep the spaces at the ends.</extracomment>
        <translation> Partita </translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The running game&apos;s points, before the number. At most 36 pixels (some 6 characters).</extracomment>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>Lines:</source>
        <extracomment>The rows the running game has removed, before the number. At most 36 pixels (some 6 characters).</extracomment>
        <translation>Linee:</translation>
    </message>
    <message>
        <source>Level:</source>
        <extracomment>The running game&apos;s level (1 to 10), before the number. At most 36 pixels (some 6 characters).</extracomment>
        <translation>Livello:</translation>
    </message>
    <message>
        <source> Scoring </source>
        <extracomment>The caption of the box of the points each event earns at the current level, at most 89 pixels; keep the spaces at the ends.</extracomment>
        <translation> Punteggi </translation>
    </message>
    <message>
        <source>Place a block:</source>
        <extracomment>The points for a block that lands, at most 74 pixels (some 13 characters).</extracomment>
        <translation>Posa pezzo:</translation>
    </message>
    <message>
        <source>Zap 1 line:</source>
        <extracomment>The points for removing (zapping) one full row at once, at most 68 pixels (some 12 characters).</extracomment>
        <translation>1 linea:</translation>
    </message>
    <message>
        <source>Zap 2 lines:</source>
        <extracomment>The points for removing two full rows at once, at most 68 pixels (some 12 characters).</extracomment>
        <translation>2 linee:</translation>
    </message>
    <message>
        <source>Zap 3 lines:</source>
        <extracomment>The points for removing three full rows at once, at most 62 pixels (some 11 characters).</extracomment>
        <translation>3 linee:</translation>
    </message>
    <message>
        <source>Zap 4 lines:</source>
        <extracomment>The points for removing four full rows at once, at most 62 pixels (some 11 characters).</extracomment>
        <translation>4 linee:</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The third menu of the menu bar. The three menus share 297 pixels; &amp; marks the access key, which must differ from the other two menus&apos;.</extracomment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <extracomment>Opens the About dialog (the game&apos;s credits). In the Help menu.</extracomment>
        <translation>&amp;Informazioni…</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>The first menu of the menu bar. The three menus share 297 pixels; &amp; marks the access key, which must differ from the other two menus&apos;.</extracomment>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <extracomment>The Game menu&apos;s submenu that starts a new game, in one of its modes. &amp; marks the access key: in the Game menu (New, Pause, End, View Highscores, Exit) no two items share one.</extracomment>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Classic mode</source>
        <extracomment>Starts a new game as the game was designed (F1). Under New; its access key (&amp;) differs from Arcade mode&apos;s.</extracomment>
        <translation>Modalità &amp;classica</translation>
    </message>
    <message>
        <source>&amp;Arcade mode</source>
        <extracomment>A second game mode that the game does not have yet, always greyed (F2). Under New; its access key (&amp;) differs from Classic mode&apos;s.</extracomment>
        <translation>Modalità &amp;arcade</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Pauses the running game, and resumes it when checked; its shortcut stays the key P in every language. In the Game menu, whose items&apos; access keys (&amp;) all differ.</extracomment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <extracomment>Ends the running game at once, as if it were over (its score may still enter the highscores). In the Game menu, whose items&apos; access keys (&amp;) all differ.</extracomment>
        <translation>&amp;Abbandona</translation>
    </message>
    <message>
        <source>View &amp;Highscores</source>
        <extracomment>Opens the table of the ten best games. In the Game menu, whose items&apos; access keys (&amp;) all differ.</extracomment>
        <translation>&amp;Classifica</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Closes the game&apos;s window and ends the program. In the Game menu, whose items&apos; access keys (&amp;) all differ.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>The second menu of the menu bar. The three menus share 297 pixels; &amp; marks the access key, which must differ from the other two menus&apos;.</extracomment>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <extracomment>Opens the settings dialog. In the Options menu (Settings, Block Scale, Full screen, Sound Effects, Music), whose items&apos; access keys (&amp;) all differ.</extracomment>
        <translation>&amp;Impostazioni…</translation>
    </message>
    <message>
        <source>&amp;Block Scale</source>
        <extracomment>The Options menu&apos;s submenu of the three sizes of the blocks on the screen. In the Options menu, whose items&apos; access keys (&amp;) all differ.</extracomment>
        <translation>&amp;Dimensione dei pezzi</translation>
    </message>
    <message>
        <source>&amp;Small (640 x 480)</source>
        <extracomment>The small blocks (15 pixels), and the screen size they suit. Under Block Scale, whose three access keys (&amp;) differ.</extracomment>
        <translation>&amp;Piccola (640 × 480)</translation>
    </message>
    <message>
        <source>&amp;Medium (800 x 600)</source>
        <extracomment>The medium blocks (20 pixels), and the screen size they suit. Under Block Scale, whose three access keys (&amp;) differ.</extracomment>
        <translation>&amp;Media (800 × 600)</translation>
    </message>
    <message>
        <source>&amp;Large (1024 x 768)</source>
        <extracomment>The large blocks (27 pixels), and the screen size they suit. Under Block Scale, whose three access keys (&amp;) differ.</extracomment>
        <translation>&amp;Grande (1024 × 768)</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <extracomment>Shows the game over the whole screen, and back in its window when checked (F11). In the Options menu, whose items&apos; access keys (&amp;) all differ.</extracomment>
        <translation>&amp;Schermo intero</translation>
    </message>
    <message>
        <source>Sound &amp;Effects</source>
        <extracomment>Switches the sound effects on and off (checked: on). In the Options menu, whose items&apos; access keys (&amp;) all differ.</extracomment>
        <translation>&amp;Effetti sonori</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Switches the game&apos;s music on and off (checked: on). In the Options menu, whose items&apos; access keys (&amp;) all differ.</extracomment>
        <translation>&amp;Musica</translation>
    </message>
</context>
<context>
    <name>kelmaro::TOptionsForm</name>
    <message>
        <source>Settings</source>
        <extracomment>The settings dialog&apos;s title.</extracomment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Applies and saves the settings; at most 65 pixels. &amp; marks the access key.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Closes the dialog without changing anything; at most 65 pixels. &amp; marks the access key, which must differ from OK&apos;s.</extracomment>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The tab of the page that shows the game&apos;s keys.</extracomment>
        <translation>Comandi</translation>
    </message>
    <message>
        <source> Movement </source>
        <extracomment>The caption of the group box of the keys that move the block; keep the spaces at the ends.</extracomment>
        <translation> Movimento </translation>
    </message>
    <message>
        <source>Left:</source>
        <extracomment>The key that moves the falling block one column to the left. At most 44 pixels (some 8 characters).</extracomment>
        <translation>Sinistra:</translation>
    </message>
    <message>
        <source>Right:</source>
        <extracomment>The key that moves the falling block one column to the right. At most 44 pixels.</extracomment>
        <translation>Destra:</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <extracomment>The key that turns the falling block. At most 44 pixels.</extracomment>
        <translation>Ruota:</translation>
    </message>
    <message>
        <source>Down:</source>
        <extracomment>The key that moves the falling block down one row at once (a soft drop). At most 44 pixels.</extracomment>
        <translation>Giù:</translation>
    </message>
    <message>
        <source>Drop:</source>
        <extracomment>The key that drops the block to the bottom at once (a hard drop). At most 44 pixels.</extracomment>
        <translation>Caduta:</translation>
    </message>
    <message>
        <source>Pause:</source>
        <extracomment>The key that pauses and resumes the game. At most 44 pixels.</extracomment>
        <translation>Pausa:</translation>
    </message>
    <message>
        <source> Block-Rotation </source>
        <extracomment>The caption of the group box of the direction the block turns in, at most 109 pixels (some 20 characters); keep the spaces at the ends.</extracomment>
        <translation> Rotazione </translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <extracomment>The block turns counter-clockwise (anticlockwise); at most 90 pixels (some 16 characters).</extracomment>
        <translation>Antiorario</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <extracomment>The block turns clockwise; at most 90 pixels (some 16 characters).</extracomment>
        <translation>Orario</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>The tab of the page of the general settings.</extracomment>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Show next block</source>
        <extracomment>Shows the block that comes after the falling one in the preview box. At most 228 pixels.</extracomment>
        <translation>Mostra il prossimo pezzo</translation>
    </message>
    <message>
        <source>Automatic (un)pause when switching tasks</source>
        <extracomment>The game pauses while the player works in another program, and goes on when they come back. At most 228 pixels (some 42 characters).</extracomment>
        <translation>Pausa automatica al cambio di programma</translation>
    </message>
    <message>
        <source>Countdown when resuming game</source>
        <extracomment>A 3-2-1 countdown before a paused game goes on. At most 228 pixels.</extracomment>
        <translation>Conto alla rovescia alla ripresa</translation>
    </message>
    <message>
        <source>Smooth scrolling when zapping lines</source>
        <extracomment>The rows above removed (zapped) rows slide down smoothly instead of jumping. At most 228 pixels.</extracomment>
        <translation>Scorrimento fluido quando si eliminano linee</translation>
    </message>
    <message>
        <source> Block Scale </source>
        <extracomment>The caption of the group box of the size of the blocks on the screen, at most 65 pixels (some 12 characters); keep the spaces at the ends.</extracomment>
        <translation> Dimensione </translation>
    </message>
    <message>
        <source>Small</source>
        <extracomment>The small block size; at most 46 pixels (some 8 characters).</extracomment>
        <translation>Piccola</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>The medium block size; at most 46 pixels.</extracomment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Large</source>
        <extracomment>The large block size; at most 46 pixels.</extracomment>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>The tab of the page of the sound settings.</extracomment>
        <translation>Audio</translation>
    </message>
    <message>
        <source> Sound Effects </source>
        <extracomment>The caption of the group box of the sound effects; keep the spaces at the ends.</extracomment>
        <translation> Effetti sonori </translation>
    </message>
    <message>
        <source>Play sounds when</source>
        <extracomment>Heads the list of events below it that play a sound: &quot;Play sounds when&quot; + &quot;Rotating blocks&quot;, and so on. At most 220 pixels.</extracomment>
        <translation>Riproduci suoni per</translation>
    </message>
    <message>
        <source>Rotating blocks</source>
        <extracomment>A sound when the player turns a block. Left column: at most 92 pixels (some 17 characters).</extracomment>
        <translation>Rotazione pezzi</translation>
    </message>
    <message>
        <source>Placing blocks</source>
        <extracomment>A sound when a block lands and settles. Left column: at most 92 pixels.</extracomment>
        <translation>Posa pezzi</translation>
    </message>
    <message>
        <source>Dropping blocks</source>
        <extracomment>A sound when the player drops a block to the bottom. Left column: at most 92 pixels.</extracomment>
        <translation>Caduta pezzi</translation>
    </message>
    <message>
        <source>Zapping lines</source>
        <extracomment>A sound when full rows are removed. Right column: at most 87 pixels (some 16 characters).</extracomment>
        <translation>Linee eliminate</translation>
    </message>
    <message>
        <source>Advancing levels</source>
        <extracomment>A sound when the game reaches the next level. Right column: at most 87 pixels.</extracomment>
        <translation>Nuovo livello</translation>
    </message>
    <message>
        <source>Clearing playfield</source>
        <extracomment>A sound when the player empties the whole well (a bonus). Right column: at most 87 pixels.</extracomment>
        <translation>Campo svuotato</translation>
    </message>
    <message>
        <source>Sound scheme:</source>
        <extracomment>Before the list of sound schemes (sets of sounds); right-aligned, at most 76 pixels (some 14 characters).</extracomment>
        <translation>Schema audio:</translation>
    </message>
    <message>
        <source> Music </source>
        <extracomment>The caption of the group box of the music; keep the spaces at the ends.</extracomment>
        <translation> Musica </translation>
    </message>
    <message>
        <source>Enabled</source>
        <extracomment>The music is on; at most 95 pixels (some 17 characters).</extracomment>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Mute when paused</source>
        <extracomment>The music is silent while the game is paused; at most 95 pixels (some 17 characters).</extracomment>
        <translation>Muta in pausa</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <extracomment>Gives the six actions the game&apos;s own keys back; at most 65 pixels (some 12 characters).</extracomment>
        <translation>&amp;Predefiniti</translation>
    </message>
    <message>
        <source>Extras</source>
        <extracomment>The tab of the page with the options the game adds to its design (a landing preview, tiles for colour-blind players, a start level...); the four tabs share 297 pixels.</extracomment>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Show where the block will land</source>
        <extracomment>Dim tiles show where a drop would put the falling block; at most 225 pixels (some 40 characters).</extracomment>
        <translation>Mostra dove cadrà il pezzo</translation>
    </message>
    <message>
        <source>Tiles for colour-blind players</source>
        <extracomment>Blocks in colours that colour-blind players tell apart, each with a mark of its own; at most 225 pixels (some 40 characters).</extracomment>
        <translation>Pezzi per daltonici</translation>
    </message>
    <message>
        <source>Keep every key press</source>
        <extracomment>Every key pressed counts, also several within a fiftieth of a second, not only the last one; at most 225 pixels (some 40 characters).</extracomment>
        <translation>Conta ogni pressione di tasto</translation>
    </message>
    <message>
        <source>Start at level:</source>
        <extracomment>Beside the number of the level (1 to 10) every new game starts at; at most 101 pixels (some 18 characters).</extracomment>
        <translation>Livello iniziale:</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>The action of moving the block left, named in a note such as &quot;Up is already the key for Rotate.&quot;</extracomment>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The action of moving the block right, named in a note such as &quot;Up is already the key for Rotate.&quot;</extracomment>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Rotate</source>
        <extracomment>The action of turning the block, named in a note such as &quot;Up is already the key for Rotate.&quot;</extracomment>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The action of moving the block down a row, named in a note such as &quot;Up is already the key for Rotate.&quot;</extracomment>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Drop</source>
        <extracomment>The action of dropping the block, named in a note such as &quot;Up is already the key for Rotate.&quot;</extracomment>
        <translation>Caduta</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The action of pausing the game, named in a note such as &quot;Up is already the key for Rotate.&quot;</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>This key cannot be chosen.</source>
        <translation>Questo tasto non si può scegliere.</translation>
    </message>
    <message>
        <source>%1 cannot be chosen.</source>
        <translation>Il tasto %1 non si può scegliere.</translation>
    </message>
    <message>
        <source>%1 is already the key for %2.</source>
        <extracomment>Below the keys, when the key pressed (%1, such as Up) is another action&apos;s (%2, such as Rotate); at most two lines of 177 pixels.</extracomment>
        <translation>%1 è già il tasto per «%2».</translation>
    </message>
    <message>
        <source>Use game pads</source>
        <extracomment>Game controllers (pads) play as the keys do; off, the game leaves every pad alone. At most 225 pixels (some 40 characters).</extracomment>
        <translation>Usa i controller di gioco</translation>
    </message>
</context>
</TS>
