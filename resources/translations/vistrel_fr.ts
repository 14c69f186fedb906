<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Quit Vistrel</source>
        <translation>Quitter Vistrel</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Impossible d’enregistrer %1</translation>
    </message>
    <message>
        <source>The save folder “%1” cannot be used; saving to %2.</source>
        <translation>Le dossier d’enregistrement « %1 » est inutilisable ; enregistrement dans %2.</translation>
    </message>
    <message>
        <source>The camera file cannot be used: %1.</source>
        <translation>Le fichier caméra est inutilisable : %1.</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Réglages de l’appareil</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <comment>a file name in a folder</comment>
        <translation>%1 dans %2</translation>
    </message>
</context>
<context>
    <name>vistrel::MainWindow</name>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Drawing Board</source>
        <translation>Tableau de dessin</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>À propos de Vistrel</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>Masquer la barre d’outils</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>Self Timer</source>
        <translation>Retardateur</translation>
    </message>
    <message>
        <source>Self Timer: shots taken / shots in the run</source>
        <translation>Retardateur : photos prises / photos de la série</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeCapture</name>
    <message>
        <source>Will you stop recording ?</source>
        <translation>Voulez-vous arrêter l’enregistrement ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>vistrel::QtDialogService</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OVNIntervalTimer</name>
    <message>
        <source>Self Timer</source>
        <translation>Retardateur</translation>
    </message>
    <message>
        <source>Take a picture every</source>
        <translation>Prendre une photo toutes les</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Heures :</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutes :</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>Secondes :</translation>
    </message>
    <message>
        <source>Shots:</source>
        <translation>Prises :</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>Prises</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>Durée totale</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Shots Taken</source>
        <translation>Photos prises</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNIntervalTimer</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Will Stop Self Timer ?</source>
        <translation>Arrêter le retardateur ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>%d hours %d minutes %d seconds</source>
        <translation>%d heures %d minutes %d secondes</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::OVNStepper</name>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeDrawing</name>
    <message>
        <source>Board Size</source>
        <translation>Taille du tableau</translation>
    </message>
    <message>
        <source>White Board</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>Black Board</source>
        <translation>Tableau noir</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantané</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasDrawingToolbar</name>
    <message>
        <source>Pencil</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasUndoToolbar</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasStyleToolbar</name>
    <message>
        <source>Stroke Color</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>Stroke Width</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCanvasView</name>
    <message>
        <source>Canvas</source>
        <translation>Zone de dessin</translation>
    </message>
    <message>
        <source>Import image file</source>
        <translation>Importer un fichier image</translation>
    </message>
    <message>
        <source>Export image file</source>
        <translation>Exporter un fichier image</translation>
    </message>
</context>
<context>
    <name>OVNDeviceSettings</name>
    <message>
        <source>Device Settings</source>
        <translation>Réglages de l’appareil</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra :</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fréquence d’images :</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Micro :</translation>
    </message>
    <message>
        <source>Audio Format:</source>
        <translation>Format audio :</translation>
    </message>
    <message>
        <source>Movie Quality:</source>
        <translation>Qualité vidéo :</translation>
    </message>
    <message>
        <source>Power Line Frequency:</source>
        <translation>Fréquence secteur :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Save Location:</source>
        <translation>Emplacement d’enregistrement :</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Démarrer l’aperçu</translation>
    </message>
    <message>
        <source>The new language applies at the next start.</source>
        <translation>La nouvelle langue s’applique au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNDeviceSettings</name>
    <message>
        <source>System Default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Choose Save Location</source>
        <translation>Choisir l’emplacement d’enregistrement</translation>
    </message>
    <message>
        <source>High (up to 1920 wide)</source>
        <translation>Haute (jusqu’à 1920 de large)</translation>
    </message>
    <message>
        <source>Medium (up to 1280 wide)</source>
        <translation>Moyenne (jusqu’à 1280 de large)</translation>
    </message>
    <message>
        <source>Low (up to 640 wide)</source>
        <translation>Basse (jusqu’à 640 de large)</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Hz</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Hz</translation>
    </message>
</context>
<context>
    <name>vistrel::CaptureBottomToolbar</name>
    <message>
        <source>Device Settings</source>
        <translation>Réglages de l’appareil</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Durée d’enregistrement</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantané</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Figer</translation>
    </message>
    <message>
        <source>Self Timer</source>
        <translation>Retardateur</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Fill Screen</source>
        <translation>Remplir l’écran</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>Image Tune</source>
        <translation>Réglage de l’image</translation>
    </message>
</context>
<context>
    <name>vistrel::CaptureLeftToolbar</name>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNImageTunePopover</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Image Tune</source>
        <translation>Réglage de l’image</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>Temp. balance des blancs</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Balance des blancs auto</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNCameraController</name>
    <message>
        <source>Start Preview</source>
        <translation>Démarrer l’aperçu</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Figer</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>The camera stopped.</source>
        <translation>La caméra s’est arrêtée.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>WB Temp</source>
        <translation>Temp. balance des blancs</translation>
    </message>
    <message>
        <source>WB Mode</source>
        <translation>Mode balance des blancs</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Le dossier n’existe pas.</translation>
    </message>
    <message>
        <source>You do not have permission to write in this folder.</source>
        <translation>Vous n’avez pas l’autorisation d’écrire dans ce dossier.</translation>
    </message>
    <message>
        <source>The movie cannot be saved in “%1”.</source>
        <translation>Le film ne peut pas être enregistré dans « %1 ».</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Choisir un autre dossier…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OVNAboutPanel</name>
    <message>
        <source>Application Icon</source>
        <translation>Icône de l’application</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>À propos de Vistrel</translation>
    </message>
</context>
<context>
    <name>OVNColorSetting</name>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Couleur d’arrière-plan :</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur d’arrière-plan</translation>
    </message>
    <message>
        <source>Selected Button Color:</source>
        <translation>Couleur des boutons activés :</translation>
    </message>
    <message>
        <source>Selected Button Color</source>
        <translation>Couleur des boutons activés</translation>
    </message>
    <message>
        <source>Pressed Button Color:</source>
        <translation>Couleur des boutons enfoncés :</translation>
    </message>
    <message>
        <source>Pressed Button Color</source>
        <translation>Couleur des boutons enfoncés</translation>
    </message>
    <message>
        <source>Hover Border Color:</source>
        <translation>Couleur du cadre au survol :</translation>
    </message>
    <message>
        <source>Hover Border Color</source>
        <translation>Couleur du cadre au survol</translation>
    </message>
    <message>
        <source>Toolbar Color:</source>
        <translation>Couleur des barres d’outils :</translation>
    </message>
    <message>
        <source>Toolbar Color</source>
        <translation>Couleur des barres d’outils</translation>
    </message>
    <message>
        <source>Toolbar Opacity:</source>
        <translation>Opacité des barres d’outils :</translation>
    </message>
    <message>
        <source>Toolbar Opacity</source>
        <translation>Opacité des barres d’outils</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNColorSetting</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNImageExportController</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimètres</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Swap Width and Height</source>
        <translation>Échanger largeur et hauteur</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Paper Preview</source>
        <translation>Aperçu du papier</translation>
    </message>
    <message>
        <source>Export The Image</source>
        <translation>Exporter l’image</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>An export is still running</source>
        <translation>Une exportation est encore en cours</translation>
    </message>
    <message>
        <source>Wait until it has finished, then export again.</source>
        <translation>Attendez qu’elle soit terminée, puis exportez à nouveau.</translation>
    </message>
    <message>
        <source>There is no page to export.</source>
        <translation>Il n’y a aucune page à exporter.</translation>
    </message>
    <message>
        <source>Take a photo or open a picture first.</source>
        <translation>Prenez d’abord une photo ou ouvrez une image.</translation>
    </message>
    <message>
        <source>No file was written: the format is unknown.</source>
        <translation>Aucun fichier n’a été écrit : le format est inconnu.</translation>
    </message>
    <message>
        <source>Choose PDF, TIFF, JPEG or PNG and export again.</source>
        <translation>Choisissez PDF, TIFF, JPEG ou PNG et exportez à nouveau.</translation>
    </message>
    <message>
        <source>No file was written: the paper size is too small.</source>
        <translation>Aucun fichier n’a été écrit : le format de papier est trop petit.</translation>
    </message>
    <message>
        <source>Type a width and a height larger than zero and export again.</source>
        <translation>Saisissez une largeur et une hauteur supérieures à zéro et exportez à nouveau.</translation>
    </message>
    <message>
        <source>Exporting the page…</source>
        <translation>Exportation de la page…</translation>
    </message>
    <message>
        <source>Page exported</source>
        <translation>Page exportée</translation>
    </message>
    <message>
        <source>The page could not be encoded as %1.</source>
        <translation>La page n’a pas pu être encodée en %1.</translation>
    </message>
    <message>
        <source>Choose a smaller paper size or another format and export again.</source>
        <translation>Choisissez un format de papier plus petit ou un autre format et exportez à nouveau.</translation>
    </message>
    <message>
        <source>The page could not be saved as “%1”.</source>
        <translation>La page n’a pas pu être enregistrée sous « %1 ».</translation>
    </message>
    <message>
        <source>%1. Choose another folder or free some space, then export again.</source>
        <translation>%1. Choisissez un autre dossier ou libérez de l’espace, puis exportez à nouveau.</translation>
    </message>
    <message>
        <source>Searchable (recognise text)</source>
        <translation>Avec recherche (reconnaître le texte)</translation>
    </message>
    <message>
        <source>Searchable</source>
        <translation>Avec recherche</translation>
    </message>
    <message>
        <source>Primary Language</source>
        <translation>Langue principale</translation>
    </message>
    <message>
        <source>Secondary Language</source>
        <translation>Langue secondaire</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>No file was written: the language data for the text recognition could not be loaded.</source>
        <translation>Aucun fichier n’a été écrit : les données de langue pour la reconnaissance du texte n’ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Choose another language or export without recognising the text.</source>
        <translation>Choisissez une autre langue ou exportez sans reconnaître le texte.</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>Exportation annulée</translation>
    </message>
    <message>
        <source>Recognising the text…</source>
        <translation>Reconnaissance du texte…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Searchable PDF</source>
        <translation>PDF avec recherche</translation>
    </message>
    <message>
        <source>Export The Document</source>
        <translation>Exporter le document</translation>
    </message>
    <message>
        <source>Exporting the document…</source>
        <translation>Exportation du document…</translation>
    </message>
    <message>
        <source>Document exported</source>
        <translation>Document exporté</translation>
    </message>
    <message>
        <source>Recognising page %1 of %2…</source>
        <translation>Reconnaissance de la page %1 sur %2…</translation>
    </message>
</context>
<context>
    <name>OVNOcrOptionsController</name>
    <message>
        <source>Recognize Text</source>
        <translation>Reconnaître le texte</translation>
    </message>
    <message>
        <source>Primary language:</source>
        <translation>Langue principale :</translation>
    </message>
    <message>
        <source>Primary language</source>
        <translation>Langue principale</translation>
    </message>
    <message>
        <source>Secondary language:</source>
        <translation>Langue secondaire :</translation>
    </message>
    <message>
        <source>Secondary language</source>
        <translation>Langue secondaire</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Reconnaître</translation>
    </message>
    <message>
        <source>Recognition progress</source>
        <translation>Progression de la reconnaissance</translation>
    </message>
    <message>
        <source>Recognized text</source>
        <translation>Texte reconnu</translation>
    </message>
    <message>
        <source>Recognition status</source>
        <translation>État de la reconnaissance</translation>
    </message>
    <message>
        <source>Save Text…</source>
        <translation>Enregistrer le texte…</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Enregistrer le texte</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNOcrOptionsController</name>
    <message>
        <source>--- OCR running, please wait !!! ---</source>
        <translation>--- Reconnaissance en cours, veuillez patienter !!! ---</translation>
    </message>
    <message>
        <source>The language data for %1 could not be loaded. Reinstall Vistrel or choose another language.</source>
        <translation>Les données de langue pour %1 n’ont pas pu être chargées. Réinstallez Vistrel ou choisissez une autre langue.</translation>
    </message>
    <message>
        <source>Recognition cancelled.</source>
        <translation>Reconnaissance annulée.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Reconnaître</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Enregistrer le texte</translation>
    </message>
    <message>
        <source>Save OCR Text</source>
        <translation>Enregistrer le texte reconnu</translation>
    </message>
    <message>
        <source>The text could not be saved as &quot;%1&quot;.</source>
        <translation>Le texte n’a pas pu être enregistré sous « %1 ».</translation>
    </message>
</context>
<context>
    <name>OVNImageEnhanceVC</name>
    <message>
        <source>Enhance</source>
        <translation>Améliorer</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vivid</source>
        <translation>Éclatant</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Gray Document</source>
        <translation>Document en gris</translation>
    </message>
    <message>
        <source>Inverted Document</source>
        <translation>Document inversé</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Sharpen Radius</source>
        <translation>Rayon de netteté</translation>
    </message>
    <message>
        <source>Sharpen Intensity</source>
        <translation>Intensité de netteté</translation>
    </message>
    <message>
        <source>Invert Colors</source>
        <translation>Inverser les couleurs</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNPerspectView</name>
    <message>
        <source>Page Corners</source>
        <translation>Coins de la page</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>Coin supérieur gauche</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>Coin supérieur droit</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>Coin inférieur gauche</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>Coin inférieur droit</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A corner&apos;s position in picture pixels: x, then y counted from the bottom.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>MovieRecorder</name>
    <message>
        <source>Recording stopped: the disk is full; the first %1 s were saved</source>
        <translation>Enregistrement arrêté : le disque est plein ; les %1 premières secondes ont été enregistrées</translation>
    </message>
    <message>
        <source>Recording cannot be started</source>
        <translation>Impossible de démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>Cannot setup asset writer input.</source>
        <translation>Impossible de préparer l’entrée de l’enregistreur de films.</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModePlayback</name>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open Media File</source>
        <translation>Ouvrir un fichier multimédia</translation>
    </message>
    <message>
        <source>Cannot read the picture</source>
        <translation>Impossible de lire l’image</translation>
    </message>
    <message>
        <source>The file “%1” could not be opened.</source>
        <translation>Le fichier « %1 » n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>No picture in this movie</source>
        <translation>Aucune image dans ce film</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>Fichier précédent</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>Fichier suivant</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantané</translation>
    </message>
    <message>
        <source>Media Information</source>
        <translation>Informations sur le média</translation>
    </message>
</context>
<context>
    <name>vistrel::PlaybackControlBar</name>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Current Time</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>vistrel::ScannerToolbars</name>
    <message>
        <source>Take Photo</source>
        <translation>Prendre une photo</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Whole Picture</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Straighten</source>
        <translation>Redresser</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Faire pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Faire pivoter à droite</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>Améliorer</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>Reconnaître le texte</translation>
    </message>
    <message>
        <source>Export Page</source>
        <translation>Exporter la page</translation>
    </message>
    <message>
        <source>Back to Camera</source>
        <translation>Retour à la caméra</translation>
    </message>
    <message>
        <source>Reset Corners</source>
        <translation>Réinitialiser les coins</translation>
    </message>
    <message>
        <source>Find Page Edges</source>
        <translation>Trouver les bords de la page</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeScanner</name>
    <message>
        <source>Import image file</source>
        <translation>Importer un fichier image</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be opened.</source>
        <translation>L’image « %1 » n’a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>Page edges found</source>
        <translation>Bords de la page trouvés</translation>
    </message>
    <message>
        <source>Adjust the corners if needed, then straighten.</source>
        <translation>Ajustez les coins si nécessaire, puis redressez.</translation>
    </message>
    <message>
        <source>Reset Corners puts the corners on them.</source>
        <translation>« Réinitialiser les coins » y place les coins.</translation>
    </message>
    <message>
        <source>No page edges found</source>
        <translation>Aucun bord de page trouvé</translation>
    </message>
    <message>
        <source>The corners are set one eighth in from the edges.</source>
        <translation>Les coins sont placés à un huitième des bords.</translation>
    </message>
    <message>
        <source>Page added</source>
        <translation>Page ajoutée</translation>
    </message>
    <message>
        <source>Pages in the document: %1</source>
        <translation>Pages dans le document : %1</translation>
    </message>
</context>
<context>
    <name>vistrel::ScannerPictureFile</name>
    <message>
        <source>The file is no longer there.</source>
        <translation>Le fichier n’existe plus.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels; at most %3 megapixels can be opened.</source>
        <translation>L’image fait %1 × %2 pixels ; au plus %3 mégapixels peuvent être ouverts.</translation>
    </message>
    <message>
        <source>The file is not a PNG, JPEG or TIFF picture that can be read.</source>
        <translation>Le fichier n’est pas une image PNG, JPEG ou TIFF lisible.</translation>
    </message>
</context>
<context>
    <name>AssetWriter</name>
    <message>
        <source>Disk Full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>There is not enough available space to continue the file writing.</source>
        <translation>Il n’y a pas assez d’espace libre pour continuer l’écriture du fichier.</translation>
    </message>
    <message>
        <source>Make room by deleting existing videos or photos.</source>
        <translation>Libérez de l’espace en supprimant des vidéos ou des photos existantes.</translation>
    </message>
    <message>
        <source>Cannot Complete Action</source>
        <translation>Impossible de terminer l’action</translation>
    </message>
    <message>
        <source>There is not enough memory to continue.</source>
        <translation>Il n’y a pas assez de mémoire pour continuer.</translation>
    </message>
    <message>
        <source>Close other applications and try again.</source>
        <translation>Fermez d’autres applications et réessayez.</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>Le fichier existe déjà.</translation>
    </message>
    <message>
        <source>Choose another name and try again.</source>
        <translation>Choisissez un autre nom et réessayez.</translation>
    </message>
    <message>
        <source>Cannot Encode</source>
        <translation>Encodage impossible</translation>
    </message>
    <message>
        <source>The encoder required for this media is not available.</source>
        <translation>L’encodeur nécessaire pour ce média n’est pas disponible.</translation>
    </message>
    <message>
        <source>Try saving with other settings.</source>
        <translation>Essayez d’enregistrer avec d’autres réglages.</translation>
    </message>
    <message>
        <source>The operation could not be completed</source>
        <translation>L’opération n’a pas pu être terminée</translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation>Réessayez.</translation>
    </message>
</context>
<context>
    <name>CapturePipeline</name>
    <message>
        <source>Device was disconnected</source>
        <translation>L’appareil a été déconnecté</translation>
    </message>
    <message>
        <source>Reconnect and try again.</source>
        <translation>Reconnectez-le et réessayez.</translation>
    </message>
</context>
<context>
    <name>vistrel::AudioFormatNames</name>
    <message>
        <source>%1-bit Float</source>
        <translation>%1 bits à virgule flottante</translation>
    </message>
    <message>
        <source>%1-bit Integer</source>
        <translation>%1 bits entier</translation>
    </message>
    <message>
        <source>%1 (Big Endian)</source>
        <translation>%1 (gros-boutiste)</translation>
    </message>
    <message>
        <source>%1 (Little Endian)</source>
        <translation>%1 (petit-boutiste)</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message numerus="yes">
        <source>%n Channels</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canaux</numerusform>
        </translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
</context>
<context>
    <name>vistrel::DemoCamera</name>
    <message>
        <source>Demo Camera</source>
        <translation>Caméra de démonstration</translation>
    </message>
</context>
<context>
    <name>vistrel::SnapThumb</name>
    <message>
        <source>Show in Playback</source>
        <translation>Afficher dans Lecture</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSessionStrip</name>
    <message>
        <source>Document Pages</source>
        <translation>Pages du document</translation>
    </message>
    <message>
        <source>Drag a page to reorder the document</source>
        <translation>Faites glisser une page pour réordonner le document</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Ajouter la page</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Déplacer à gauche</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Déplacer à droite</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Supprimer la page</translation>
    </message>
    <message>
        <source>Export Document</source>
        <translation>Exporter le document</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSession</name>
    <message>
        <source>The page list is damaged</source>
        <translation>La liste des pages est endommagée</translation>
    </message>
    <message>
        <source>The page list is of an unknown kind</source>
        <translation>La liste des pages est d’un type inconnu</translation>
    </message>
    <message>
        <source>The page list names “%1”</source>
        <translation>La liste des pages nomme « %1 »</translation>
    </message>
    <message>
        <source>Page %1 cannot be read</source>
        <translation>La page %1 ne peut pas être lue</translation>
    </message>
    <message>
        <source>There is no page</source>
        <translation>Il n’y a pas de page</translation>
    </message>
    <message>
        <source>Cannot make the folder “%1”</source>
        <translation>Impossible de créer le dossier « %1 »</translation>
    </message>
</context>
<context>
    <name>vistrel::ScanSessionController</name>
    <message>
        <source>The unfinished scan could not be restored.</source>
        <translation>Le scan inachevé n’a pas pu être restauré.</translation>
    </message>
    <message>
        <source>%1. Its files stay in “%2”; the next page starts a new document.</source>
        <translation>%1. Ses fichiers restent dans « %2 » ; la page suivante commence un nouveau document.</translation>
    </message>
    <message>
        <source>Restore the unfinished scan?</source>
        <translation>Restaurer le scan inachevé ?</translation>
    </message>
    <message>
        <source>A scanned document was left unfinished when Vistrel last ended (pages: %1). Restore it to go on with it, or discard its pages.</source>
        <translation>Un document numérisé est resté inachevé à la dernière fermeture de Vistrel (pages : %1). Restaurez-le pour le poursuivre, ou abandonnez ses pages.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>The page could not be added to the document.</source>
        <translation>La page n’a pas pu être ajoutée au document.</translation>
    </message>
    <message>
        <source>%1. The page stays on screen: free some space, then add it again.</source>
        <translation>%1. La page reste à l’écran : libérez de l’espace, puis ajoutez-la à nouveau.</translation>
    </message>
    <message>
        <source>The document could not be changed.</source>
        <translation>Le document n’a pas pu être modifié.</translation>
    </message>
    <message>
        <source>%1. Free some space, then try again.</source>
        <translation>%1. Libérez de l’espace, puis réessayez.</translation>
    </message>
    <message>
        <source>%1. Its files are kept in “%2”; the next page starts a new document.</source>
        <translation>%1. Ses fichiers sont conservés dans « %2 » ; la page suivante commence un nouveau document.</translation>
    </message>
</context>
</TS>
