<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Quit Vistrel</source>
        <translation>結束 Vistrel</translation>
    </message>
</context>
<context>
    <name>vistrel::MainWindow</name>
    <message>
        <source>Capture</source>
        <translation>拍攝</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Drawing Board</source>
        <translation>畫板</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>關於 Vistrel</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>隱藏工具列</translation>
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
        <translation>要停止錄影嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>vistrel::QtDialogService</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
</TS>
