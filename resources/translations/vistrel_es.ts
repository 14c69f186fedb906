<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Quit Vistrel</source>
        <translation>Salir de Vistrel</translation>
    </message>
</context>
<context>
    <name>vistrel::MainWindow</name>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Drawing Board</source>
        <translation>Pizarra de dibujo</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Escáner</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>Acerca de Vistrel</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>Ocultar barra de herramientas</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <translation>Vistrel</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeCapture</name>
    <message>
        <source>Will you stop recording ?</source>
        <translation>¿Desea detener la grabación?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>vistrel::QtDialogService</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
