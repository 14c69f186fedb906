<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Quit Vistrel</source>
        <translation>退出 Vistrel</translation>
    </message>
</context>
<context>
    <name>vistrel::MainWindow</name>
    <message>
        <source>Capture</source>
        <translation>拍摄</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Drawing Board</source>
        <translation>画板</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>关于 Vistrel</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>隐藏工具栏</translation>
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
        <translation>要停止录像吗？</translation>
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
        <translation>确定</translation>
    </message>
</context>
</TS>
