<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Nemici_Livello8" tilewidth="64" tileheight="64" tilecount="6" columns="4">
 <image source="Sfondo_Livello8.png" width="256" height="64"/>
  <tile id="0" type="NavettaNemica">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="3.63"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="650"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="1.33"/>
    <property name="velocitaMassima" value="1.99"/>
   </properties>
  </tile>
  <tile id="1" type="CecchinoMirato">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="4.84"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="1080"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="0.88"/>
    <property name="velocitaMassima" value="1.33"/>
   </properties>
  </tile>
  <tile id="2" type="NavettaSerpente">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="4.84"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="1520"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="0.28"/>
   </properties>
  </tile>
  <tile id="3" type="CorazzataPesante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="16.94"/>
    <property name="danno" value="3"/>
    <property name="puntiMorte" value="2600"/>
    <property name="puntiColpo" value="15"/>
    <property name="dropMin" value="2"/>
    <property name="dropMax" value="4"/>
    <property name="velocita" value="0.55"/>
    <property name="velocitaMassima" value="0.77"/>
   </properties>
  </tile>
  <tile id="4" type="MinaRotante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="9.68"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="1950"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="3"/>
   </properties>
  </tile>
  <tile id="5" type="boss_Vortice">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="285"/>
    <property name="danno" value="4"/>
    <property name="puntiMorte" value="26600"/>
    <property name="puntiColpo" value="20"/>
    <property name="dropMin" value="10"/>
    <property name="dropMax" value="16"/>
    <property name="velocita" value="0.09"/>
   </properties>
  </tile>
</tileset>
