<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Quit Vistrel</source>
        <translation>Vistrel を終了</translation>
    </message>
</context>
<context>
    <name>vistrel::MainWindow</name>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Drawing Board</source>
        <translation>ドローイングボード</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>スキャナ</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>Vistrel について</translation>
    </message>
    <message>
        <source>Hide Toolbar</source>
        <translation>ツールバーを隠す</translation>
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
        <translation>録画を停止しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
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
        <translation>セルフタイマー</translation>
    </message>
    <message>
        <source>Take a picture every</source>
        <translation>撮影間隔</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>時間:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>分:</translation>
    </message>
    <message>
        <source>Seconds:</source>
        <translation>秒:</translation>
    </message>
    <message>
        <source>Shots:</source>
        <translation>枚数:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>枚数</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>合計時間</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Shots Taken</source>
        <translation>撮影済み</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>残り時間</translation>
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
        <translation>セルフタイマーを停止しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>%d hours %d minutes %d seconds</source>
        <translation>%d時間%d分%d秒</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNStepper</name>
    <message>
        <source>Increase</source>
        <translation>増やす</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減らす</translation>
    </message>
</context>
<context>
    <name>vistrel::OVNModeDrawing</name>
    <message>
        <source>Board Size</source>
        <translation>ボードのサイズ</translation>
    </message>
    <message>
        <source>White Board</source>
        <translation>ホワイトボード</translation>
    </message>
    <message>
        <source>Black Board</source>
        <translation>黒板</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>スナップショット</translation>
    </message>
</context>
<context>
    <name>vistrel::AppDelegate</name>
    <message>
        <source>Save Image</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 を保存できませんでした</translation>
    </message>
</context>
</TS>
