<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>mrtumbo</name>
    <message>
        <source>SECONDS|off</source>
        <translation>SECONDI|off</translation>
    </message>
    <message>
        <source>The time limit of a game: %1 to %2 seconds, or off for no countdown and no time-out; %3 without it.</source>
        <translation>Il tempo di una partita: da %1 a %2 secondi, oppure off per giocare senza conto alla rovescia e senza tempo scaduto; %3 senza l&apos;opzione.</translation>
    </message>
    <message>
        <source>a number of seconds from %1 to %2, or off</source>
        <translation>un numero di secondi da %1 a %2, oppure off</translation>
    </message>
    <message>
        <source>FACTOR|fit</source>
        <translation>FATTORE|fit</translation>
    </message>
    <message>
        <source>The size of the screens: a factor of the design&apos;s size from %1 to %2, or fit to fill the screen; %3 without it, or less where the screen is smaller.</source>
        <translation>La grandezza delle schermate: un fattore della grandezza originale da %1 a %2, oppure fit per riempire lo schermo; %3 senza l&apos;opzione, o meno dove lo schermo è più piccolo.</translation>
    </message>
    <message>
        <source>a factor from %1 to %2, or fit</source>
        <translation>un fattore da %1 a %2, oppure fit</translation>
    </message>
    <message>
        <source>Speaks the texts of the game aloud in Italian from the start; the speaker button on each screen turns the voice on and off, and R says the last text again. In the preset: on or off.</source>
        <translation>Legge ad alta voce in italiano i testi del gioco fin dall&apos;inizio; il pulsante dell&apos;altoparlante di ogni schermata accende e spegne la voce, e R ripete l&apos;ultimo testo. Nel preset: on oppure off.</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on oppure off</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
Mr. Tumbo: a game about sorting household waste.

Options:
</source>
        <translation>Uso: %1 [opzioni]
Mr. Tumbo: un gioco sulla raccolta differenziata dei rifiuti di casa.

Opzioni:
</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2 Per saperne di più: &apos;%1 --help&apos;.
</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Manca il valore dopo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valore inatteso dopo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Argomento inatteso %1.</translation>
    </message>
    <message>
        <source>line %1: %2 is no key=value</source>
        <translation>riga %1: %2 non è chiave=valore</translation>
    </message>
    <message>
        <source>line %1: unknown key %2</source>
        <translation>riga %1: chiave sconosciuta %2</translation>
    </message>
    <message>
        <source>line %1: %2 %3 (expected %4)</source>
        <translation>riga %1: %2 %3 (atteso %4)</translation>
    </message>
    <message>
        <source>Bad value %1 for --%2: expected %3.</source>
        <translation>Valore non valido %1 per --%2: atteso %3.</translation>
    </message>
    <message>
        <source>%1: the preset %2 is ignored: %3
</source>
        <translation>%1: il preset %2 è ignorato: %3
</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>%1: ignored in the preset %2: %3
</source>
        <translation>%1: ignorato nel preset %2: %3
</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a file</source>
        <translation>è una pipe (FIFO), non un file</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>è un dispositivo, non un file</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>è un socket, non un file</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>non si può leggere (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>è più grande di %1 KiB</translation>
    </message>
    <message>
        <source>no graphical display is available (DISPLAY is not set)</source>
        <translation>nessuno schermo grafico disponibile (DISPLAY non è impostata)</translation>
    </message>
    <message>
        <source>cannot connect to the display %1</source>
        <translation>impossibile collegarsi allo schermo %1</translation>
    </message>
    <message>
        <source>mrtumbo: cannot open a window: %1
</source>
        <translation>mrtumbo: impossibile aprire una finestra: %1
</translation>
    </message>
    <message>
        <source>mrtumbo: QT_SCALE_FACTOR ignored: &quot;%1%2&quot; is no scale factor from %3 to %4
</source>
        <translation>mrtumbo: QT_SCALE_FACTOR ignorato: &quot;%1%2&quot; non è un fattore di scala da %3 a %4
</translation>
    </message>
    <message>
        <source>it cannot be read: permission denied</source>
        <translation>non si può leggere: permesso negato</translation>
    </message>
    <message>
        <source>
The preset /etc/xdg/mrtumbo/mrtumbo.conf sets the options for every user
of the computer, one key=value a line; the command line wins.
Preset keys: %1.
Qt&apos;s own options, such as -platform, are passed on to Qt.
</source>
        <translation>
Il preset /etc/xdg/mrtumbo/mrtumbo.conf imposta le opzioni per ogni utente
del computer, una chiave=valore per riga; la riga di comando prevale.
Chiavi del preset: %1.
Le opzioni proprie di Qt, come -platform, passano a Qt.
</translation>
    </message>
    <message>
        <source>Not available: this copy of the game was built without its voice.</source>
        <translation>Non disponibile: questa copia del gioco è stata costruita senza la voce.</translation>
    </message>
    <message>
        <source>off, as this copy was built without its voice</source>
        <translation>off, perché questa copia è stata costruita senza la voce</translation>
    </message>
    <message>
        <source>%1: --voce: this copy of the game was built without its voice
</source>
        <translation>%1: --voce: questa copia del gioco è stata costruita senza la voce
</translation>
    </message>
    <message>
        <source>WORDS</source>
        <translation>PAROLE</translation>
    </message>
    <message>
        <source>The pace of the voice: %1 to %2 words a minute; %3, a pace for young children, without it.</source>
        <translation>Il ritmo della voce: da %1 a %2 parole al minuto; senza, %3, un ritmo per bambini piccoli.</translation>
    </message>
    <message>
        <source>a number of words a minute from %1 to %2</source>
        <translation>un numero di parole al minuto da %1 a %2</translation>
    </message>
    <message>
        <source>A game that teaches: a wrong container tells what it takes and, the second time, where the item goes; a right drop tells why; a recap closes the game. In the preset: on or off.</source>
        <translation>Un gioco che insegna: un contenitore sbagliato dice che cosa raccoglie e, la seconda volta, dove va il rifiuto; un rifiuto messo al posto giusto dice perché; un riepilogo chiude la partita. Nel preset: on oppure off.</translation>
    </message>
    <message>
        <source>A new board each game: the items in a new order on new cells, the containers on new cells along the edge. In the preset: on or off.</source>
        <translation>Un campo nuovo a ogni partita: i rifiuti in un ordine nuovo su caselle nuove, i contenitori su caselle nuove lungo il bordo. Nel preset: on oppure off.</translation>
    </message>
    <message>
        <source>Implies --mescola, with the same board for the same N, from %1 to %2, in every game of the run.</source>
        <translation>Comprende --mescola, con lo stesso campo per lo stesso N, da %1 a %2, in ogni partita.</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un numero da %1 a %2</translation>
    </message>
    <message>
        <source>Lab mode: the game covers the whole screen, and ESCI or closing a screen leads back to the index instead of ending the game; the manual page tells how a teacher ends it. In the preset: on or off.</source>
        <translation>Modalità laboratorio: il gioco copre tutto lo schermo, e ESCI o la chiusura di una schermata riportano all&apos;indice invece di chiudere il gioco; la pagina di manuale spiega come lo chiude l&apos;insegnante. Nel preset: on oppure off.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
</context>
</TS>
