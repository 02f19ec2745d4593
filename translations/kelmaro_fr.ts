<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>kelmaro::CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>After &quot;kelmaro: &quot; on the terminal; %1 is the option given, such as --fullscreen.</extracomment>
        <translation>option inconnue «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>After &quot;kelmaro: &quot; on the terminal; %1 is the argument given (the game takes none).</extracomment>
        <translation>argument inattendu «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>Usage: kelmaro [--help | --version]</source>
        <translation>Utilisation&#x202f;: kelmaro [--help | --version]</translation>
    </message>
    <message>
        <source>%1, a falling-block puzzle game. It takes no arguments: start it
and play with the keys and the menus of its window.
</source>
        <extracomment>--help on the terminal: lines of at most 80 characters. %1 is the game&apos;s name and version.</extracomment>
        <translation>%1, un jeu de réflexion à blocs qui tombent. Il ne prend aucun
argument&#x202f;: lancez-le et jouez avec les touches et les menus de sa fenêtre.
</translation>
    </message>
    <message>
        <source>  --help     print this help and exit
  --version  print the version and exit
</source>
        <extracomment>--help on the terminal: keep the options as they are and the descriptions in one column.</extracomment>
        <translation>  --help     afficher cette aide et quitter
  --version  afficher la version et quitter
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
        <translation>Fichiers&#x202f;: Kelmaro.ini (les paramètres) et Highscores.dat (les meilleurs scores)
se trouvent à côté du programme&#x202f;; si ce dossier n&apos;est pas accessible en
écriture, dans $XDG_CONFIG_HOME/kelmaro/ (~/.config/kelmaro/) et
$XDG_DATA_HOME/kelmaro/ (~/.local/share/kelmaro/). Les thèmes sonores sont les
dossiers de Sound/ à côté du programme.
</translation>
    </message>
    <message>
        <source>More in the manual page: man 6 kelmaro
</source>
        <extracomment>The last line of --help.</extracomment>
        <translation>Plus d&apos;informations dans la page de manuel&#x202f;: man 6 kelmaro
</translation>
    </message>
    <message>
        <source>there is no display to open the game&apos;s window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a graphical desktop session.</source>
        <extracomment>After &quot;kelmaro: &quot; on the terminal, one line; keep DISPLAY and WAYLAND_DISPLAY as they are.</extracomment>
        <translation>aucun affichage sur lequel ouvrir la fenêtre du jeu (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini)&#x202f;; lancez-le depuis une session graphique.</translation>
    </message>
    <message>
        <source>Keys: Left and Right move the block, Up turns it, Down moves it down a
row, Space drops it, P pauses; F1 starts a new game. The first six can
be changed in Options &gt; Settings, on the Controls page. Its Extras page
adds a landing preview, tiles for colour-blind players, keeping every
key press and the level a game starts at.
</source>
        <extracomment>--help on the terminal: lines of at most 80 characters. The keys as the keyboard names them; &quot;Options &gt; Settings&quot;, &quot;Controls&quot; and &quot;Extras&quot; as the menu and the settings dialog name them.</extracomment>
        <translation>Touches&#x202f;: Gauche et Droite déplacent la pièce, Haut la tourne, Bas la
descend d&apos;une ligne, Espace la lâche, P met en pause&#x202f;; F1 lance une nouvelle
partie. Les six premières se changent dans Options &gt; Settings, page Commandes.
La page En plus ajoute un aperçu de la chute, des pièces pour daltoniens, la
prise en compte de chaque touche pressée et le niveau de départ d&apos;une partie.
</translation>
    </message>
    <message>
        <source>Game pads: any pad SDL knows plays as the keys do, plugged in at any time;
&quot;Use game pads&quot; on the Extras page switches them off.
</source>
        <extracomment>--help on the terminal: lines of at most 80 characters. &quot;Use game pads&quot; and &quot;Extras&quot; as the settings dialog names them.</extracomment>
        <translation>Manettes&#x202f;: toute manette que SDL connaît joue comme les touches, branchée à
tout moment&#x202f;; «&#x202f;Utiliser les manettes de jeu&#x202f;» (page En plus) les coupe.
</translation>
    </message>
</context>
<context>
    <name>kelmaro::HighscoreEntry</name>
    <message>
        <source>You have a highscore!</source>
        <extracomment>The title of the prompt for the player&apos;s name after a game that reached the highscores.</extracomment>
        <translation>Nouveau record&#x202f;!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <extracomment>Above the field for the name (at most 20 characters) in that prompt.</extracomment>
        <translation>Entrez votre nom&#x202f;:</translation>
    </message>
</context>
<context>
    <name>kelmaro::TAboutForm</name>
    <message>
        <source>Theme, Kelmaro&apos;s own synth</source>
        <extracomment>The About dialog&apos;s Music box: the game&apos;s music is a theme that its own synthesizer made. One line of 185 pixels.</extracomment>
        <translation>Thème, par le synthé de Kelmaro</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The About dialog&apos;s title.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>Under the game&apos;s name; %1 is the version, such as 0.4b. 409 pixels wide.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source> Programming, Graphics and Sound </source>
        <extracomment>Credits: the caption of a group box, 185 pixels wide; keep the spaces at the ends.</extracomment>
        <translation> Programmation, graphismes et son </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button that closes the dialog, 65 pixels wide; &amp; marks the access key.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Music </source>
        <extracomment>Credits: the caption of a group box, 185 pixels wide; keep the spaces at the ends.</extracomment>
        <translation> Musique </translation>
    </message>
    <message>
        <source> Beta-Testers </source>
        <extracomment>Credits: the caption of a group box of the people who tried the game before its release, 185 pixels wide; keep the spaces at the ends.</extracomment>
        <translation> Bêta-testeurs </translation>
    </message>
    <message>
        <source> Additional Sound Effects </source>
        <extracomment>Credits: the caption of a group box, 185 pixels wide; keep the spaces at the ends.</extracomment>
        <translation> Effets sonores supplémentaires </translation>
    </message>
    <message>
        <source> Support </source>
        <extracomment>Credits: the caption of a group box, 185 pixels wide; keep the spaces at the ends.</extracomment>
        <translation> Assistance </translation>
    </message>
    <message>
        <source>No support at this time, so shut up! ;-)</source>
        <extracomment>A joke in the Support box: there is no help desk. One line of 185 pixels; keep the cheek and the wink.</extracomment>
        <translation>Pas d&apos;assistance, alors chut&#x202f;! ;-)</translation>
    </message>
</context>
<context>
    <name>kelmaro::THighscoreForm</name>
    <message>
        <source>Highscores</source>
        <extracomment>The title of the table of the ten best games.</extracomment>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button that closes the table, 65 pixels wide; &amp; marks the access key.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Heading of the column of the players&apos; names (128 pixels).</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Heading of the column of the final scores (64 pixels).</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Lines</source>
        <extracomment>Heading of the column of the removed rows (64 pixels).</extracomment>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Heading of the column of the level a game reached (64 pixels).</extracomment>
        <translation>Niveau</translation>
    </message>
</context>
<context>
    <name>kelmaro::TOptionsForm</name>
    <message>
        <source>Settings</source>
        <extracomment>The settings dialog&apos;s title.</extracomment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Applies and saves the settings; at most 65 pixels. &amp; marks the access key.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>Closes the dialog without changing anything; at most 65 pixels. &amp; marks the access key, which must differ from OK&apos;s.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>The tab of the page that shows the game&apos;s keys.</extracomment>
        <translation>Commandes</translation>
    </message>
    <message>
        <source> Movement </source>
        <extracomment>The caption of the group box of the keys that move the block; keep the spaces at the ends.</extracomment>
        <translation> Déplacement </translation>
    </message>
    <message>
        <source>Left:</source>
        <extracomment>The key that moves the falling block one column to the left. At most 44 pixels (some 8 characters).</extracomment>
        <translation>Gauche&#x202f;:</translation>
    </message>
    <message>
        <source>Right:</source>
        <extracomment>The key that moves the falling block one column to the right. At most 44 pixels.</extracomment>
        <translation>Droite&#x202f;:</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <extracomment>The key that turns the falling block. At most 44 pixels.</extracomment>
        <translation>Tourner&#x202f;:</translation>
    </message>
    <message>
        <source>Down:</source>
        <extracomment>The key that moves the falling block down one row at once (a soft drop). At most 44 pixels.</extracomment>
        <translation>Bas&#x202f;:</translation>
    </message>
    <message>
        <source>Drop:</source>
        <extracomment>The key that drops the block to the bottom at once (a hard drop). At most 44 pixels.</extracomment>
        <translation>Chute&#x202f;:</translation>
    </message>
    <message>
        <source>Pause:</source>
        <extracomment>The key that pauses and resumes the game. At most 44 pixels.</extracomment>
        <translation>Pause&#x202f;:</translation>
    </message>
    <message>
        <source> Block-Rotation </source>
        <extracomment>The caption of the group box of the direction the block turns in, at most 109 pixels (some 20 characters); keep the spaces at the ends.</extracomment>
        <translation> Sens de rotation </translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <extracomment>The block turns counter-clockwise (anticlockwise); at most 90 pixels (some 16 characters).</extracomment>
        <translation>Antihoraire</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <extracomment>The block turns clockwise; at most 90 pixels (some 16 characters).</extracomment>
        <translation>Horaire</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>The tab of the page of the general settings.</extracomment>
        <translation>Général</translation>
    </message>
    <message>
        <source>Show next block</source>
        <extracomment>Shows the block that comes after the falling one in the preview box. At most 228 pixels.</extracomment>
        <translation>Afficher la pièce suivante</translation>
    </message>
    <message>
        <source>Automatic (un)pause when switching tasks</source>
        <extracomment>The game pauses while the player works in another program, and goes on when they come back. At most 228 pixels (some 42 characters).</extracomment>
        <translation>Pause automatique au changement de tâche</translation>
    </message>
    <message>
        <source>Countdown when resuming game</source>
        <extracomment>A 3-2-1 countdown before a paused game goes on. At most 228 pixels.</extracomment>
        <translation>Compte à rebours à la reprise du jeu</translation>
    </message>
    <message>
        <source>Smooth scrolling when zapping lines</source>
        <extracomment>The rows above removed (zapped) rows slide down smoothly instead of jumping. At most 228 pixels.</extracomment>
        <translation>Descente fluide à la suppression de lignes</translation>
    </message>
    <message>
        <source> Block Scale </source>
        <extracomment>The caption of the group box of the size of the blocks on the screen, at most 65 pixels (some 12 characters); keep the spaces at the ends.</extracomment>
        <translation> Taille </translation>
    </message>
    <message>
        <source>Small</source>
        <extracomment>The small block size; at most 46 pixels (some 8 characters).</extracomment>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>The medium block size; at most 46 pixels.</extracomment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Large</source>
        <extracomment>The large block size; at most 46 pixels.</extracomment>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>The tab of the page of the sound settings.</extracomment>
        <translation>Son</translation>
    </message>
    <message>
        <source> Sound Effects </source>
        <extracomment>The caption of the group box of the sound effects; keep the spaces at the ends.</extracomment>
        <translation> Effets sonores </translation>
    </message>
    <message>
        <source>Play sounds when</source>
        <extracomment>Heads the list of events below it that play a sound: &quot;Play sounds when&quot; + &quot;Rotating blocks&quot;, and so on. At most 220 pixels.</extracomment>
        <translation>Jouer un son pour&#x202f;:</translation>
    </message>
    <message>
        <source>Rotating blocks</source>
        <extracomment>A sound when the player turns a block. Left column: at most 92 pixels (some 17 characters).</extracomment>
        <translation>Pièce tournée</translation>
    </message>
    <message>
        <source>Placing blocks</source>
        <extracomment>A sound when a block lands and settles. Left column: at most 92 pixels.</extracomment>
        <translation>Pièce posée</translation>
    </message>
    <message>
        <source>Dropping blocks</source>
        <extracomment>A sound when the player drops a block to the bottom. Left column: at most 92 pixels.</extracomment>
        <translation>Pièce lâchée</translation>
    </message>
    <message>
        <source>Zapping lines</source>
        <extracomment>A sound when full rows are removed. Right column: at most 87 pixels (some 16 characters).</extracomment>
        <translation>Lignes effacées</translation>
    </message>
    <message>
        <source>Advancing levels</source>
        <extracomment>A sound when the game reaches the next level. Right column: at most 87 pixels.</extracomment>
        <translation>Montée de niveau</translation>
    </message>
    <message>
        <source>Clearing playfield</source>
        <extracomment>A sound when the player empties the whole well (a bonus). Right column: at most 87 pixels.</extracomment>
        <translation>Grille vidée</translation>
    </message>
    <message>
        <source>Sound scheme:</source>
        <extracomment>Before the list of sound schemes (sets of sounds); right-aligned, at most 76 pixels (some 14 characters).</extracomment>
        <translation>Thème sonore&#x202f;:</translation>
    </message>
    <message>
        <source> Music </source>
        <extracomment>The caption of the group box of the music; keep the spaces at the ends.</extracomment>
        <translation> Musique </translation>
    </message>
    <message>
        <source>Enabled</source>
        <extracomment>The music is on; at most 95 pixels (some 17 characters).</extracomment>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Mute when paused</source>
        <extracomment>The music is silent while the game is paused; at most 95 pixels (some 17 characters).</extracomment>
        <translation>Muette en pause</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <extracomment>Gives the six actions the game&apos;s own keys back; at most 65 pixels (some 12 characters).</extracomment>
        <translation>&amp;Par défaut</translation>
    </message>
    <message>
        <source>Extras</source>
        <extracomment>The tab of the page with the options the game adds to its design (a landing preview, tiles for colour-blind players, a start level...); the four tabs share 297 pixels.</extracomment>
        <translation>En plus</translation>
    </message>
    <message>
        <source>Show where the block will land</source>
        <extracomment>Dim tiles show where a drop would put the falling block; at most 225 pixels (some 40 characters).</extracomment>
        <translation>Montrer où la pièce va tomber</translation>
    </message>
    <message>
        <source>Tiles for colour-blind players</source>
        <extracomment>Blocks in colours that colour-blind players tell apart, each with a mark of its own; at most 225 pixels (some 40 characters).</extracomment>
        <translation>Pièces pour daltoniens</translation>
    </message>
    <message>
        <source>Keep every key press</source>
        <extracomment>Every key pressed counts, also several within a fiftieth of a second, not only the last one; at most 225 pixels (some 40 characters).</extracomment>
        <translation>Compter chaque touche pressée</translation>
    </message>
    <message>
        <source>Start at level:</source>
        <extracomment>Beside the number of the level (1 to 10) every new game starts at; at most 101 pixels (some 18 characters).</extracomment>
        <translation>Niveau de départ&#x202f;:</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>The action of moving the block left, named in a note such as &quot;Up is already the key for Rotate.&quot;</extracomment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The action of moving the block right, named in a note such as &quot;Up is already the key for Rotate.&quot;</extracomment>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Rotate</source>
        <extracomment>The action of turning the block, named in a note such as &quot;Up is already the key for Rotate.&quot;</extracomment>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The action of moving the block down a row, named in a note such as &quot;Up is already the key for Rotate.&quot;</extracomment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Drop</source>
        <extracomment>The action of dropping the block, named in a note such as &quot;Up is already the key for Rotate.&quot;</extracomment>
        <translation>Chute</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The action of pausing the game, named in a note such as &quot;Up is already the key for Rotate.&quot;</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>This key cannot be chosen.</source>
        <translation>Cette touche ne peut pas être choisie.</translation>
    </message>
    <message>
        <source>%1 cannot be chosen.</source>
        <translation>La touche %1 ne peut pas être choisie.</translation>
    </message>
    <message>
        <source>%1 is already the key for %2.</source>
        <extracomment>Below the keys, when the key pressed (%1, such as Up) is another action&apos;s (%2, such as Rotate); at most two lines of 177 pixels.</extracomment>
        <translation>%1 est déjà la touche de «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Use game pads</source>
        <extracomment>Game controllers (pads) play as the keys do; off, the game leaves every pad alone. At most 225 pixels (some 40 characters).</extracomment>
        <translation>Utiliser les manettes de jeu</translation>
    </message>
</context>
</TS>
