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
<context>
    <name>OVNIntervalTimer</name>
    <message>
        <source>Self Timer</source>
        <translation>定時拍攝</translation>
    </message>
    <message>
        <source>Take a picture every</source>
        <translation>每隔以下時間拍攝一張</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>小時:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>分鐘:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>秒:</translation>
    </message>
    <message>
        <source>Shots:</source>
        <translation>張數:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>張數</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>總時間</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Shots Taken</source>
        <translation>已拍攝</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNIntervalTimer</name>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Will Stop Self Timer ?</source>
        <translation>要停止定時拍攝嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>%d hours %d minutes %d seconds</source>
        <translation>%d小時%d分鐘%d秒</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNStepper</name>
    <message>
        <source>Increase</source>
        <translation>增加</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減少</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeDrawing</name>
    <message>
        <source>Board Size</source>
        <translation>畫板尺寸</translation>
    </message>
    <message>
        <source>White Board</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Black Board</source>
        <translation>黑板</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
</context>
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Save Image</source>
        <translation>儲存影像</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>無法儲存 %1</translation>
    </message>
</context>
</TS>
